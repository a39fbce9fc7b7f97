
// The page's puzzles, one after another.
(function start() {
  const data = JSON.parse(document.getElementById('puzzle-data').textContent);
  const main = document.getElementById('puzzles');
  for (const puzzle of data.puzzles) {
    main.append(puzzle.kind === 'wordsearch' ? buildWordSearch(puzzle) : buildCrossword(puzzle));
  }
})();
