// Prints what an independent crossword parser reads from a puzzle file, as JSON:
// size, clues by direction and the solution grid ("#" for blocks).
// Usage: node read_puzzle.mjs PARSER_DIR FILE
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const entry = path.join(process.argv[2], 'node_modules', '@xwordly', 'xword-parser', 'dist', 'index.mjs');
const { parse } = await import(pathToFileURL(entry).href);

const file = process.argv[3];
const puzzle = parse(fs.readFileSync(file), { filename: path.basename(file) });
const solution = puzzle.grid.cells.map((row) => row.map((c) => (c.isBlack ? '#' : c.solution || '')));
const clues = (list) => list.map((c) => [c.number, c.text]);
process.stdout.write(JSON.stringify({
  width: puzzle.grid.width,
  height: puzzle.grid.height,
  across: clues(puzzle.clues.across),
  down: clues(puzzle.clues.down),
  solution,
}));
