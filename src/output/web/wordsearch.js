// A word search solved in the page: a word is marked by dragging along it, by
// clicking its first and last letters, or by Space or Enter on each of them.

const kFoundColours = 6; // the style sheet's found-1 … found-6

function buildWordSearch(data) {
  const { ipuz, width, height, answers: places, ui } = openPuzzle(data, 'Word search');
  const letterKey = (text) => Array.from(text.normalize('NFC').toLocaleUpperCase()).filter((c) => /[\p{L}\p{N}]/u.test(c)).join('');
  const words = (data.words || []).map((text, i) => ({
    text,
    shown: (data.shownWords && data.shownWords[i]) || text, // in the grid's case
    key: letterKey(text),
    colour: 'found-' + ((i % kFoundColours) + 1),
    cells: ((places[text] && places[text].cells) || []).map(([x, y]) => ({ x: x - 1, y: y - 1 })),
    found: null, // the cells the pupil marked
  }));

  // The grid: null outside its shape.
  const { table, squares: cells, all: allCells } = gridTable('wordsearch-grid', 'Word search, ' + width + ' letters across and ' + height + ' down', width, height, (x, y) => {
    const letter = ipuz.puzzle[y][x];
    if (typeof letter !== 'string' || !letter) return [el('td', { className: 'void' }, el('div', { className: 'sq' })), null];
    const td = el('td', { tabindex: '-1', 'data-x': x, 'data-y': y }, el('div', { className: 'sq', 'aria-hidden': 'true' }, letter));
    return [td, { x, y, td, letter, words: [] }];
  });
  const cellAt = (x, y) => (x >= 0 && y >= 0 && x < width && y < height ? cells[y][x] : null);
  const placeOf = (c) => 'row ' + (c.y + 1) + ', column ' + (c.x + 1);

  const list = el('ul', { className: 'words', 'aria-label': 'Words to find' });
  for (const word of words) {
    // Struck out when found; a screen reader hears it said.
    word.item = el('li', {}, word.shown, el('span', { className: 'visually-hidden' }));
    list.append(word.item);
  }
  ui.body.append(el('div', { className: 'grid-side' }, el('div', { className: 'grid-wrap' }, table), ui.controls), el('div', { className: 'word-list' }, el('h3', {}, 'Words to find'), list));

  let focused = allCells[0] || null;
  let anchor = null; // the first letter chosen, waiting for the last
  let preview = [];

  function label(c) {
    const parts = ['Row ' + (c.y + 1) + ', column ' + (c.x + 1) + ', ' + c.letter + '.'];
    if (c === anchor) parts.push('First letter chosen.');
    const found = c.words.map((w) => w.shown);
    if (found.length) parts.push('In ' + found.join(', ') + '.');
    c.td.setAttribute('aria-label', parts.join(' '));
    c.td.setAttribute('aria-selected', c === anchor ? 'true' : 'false');
  }

  function show() {
    for (const c of allCells) {
      c.td.tabIndex = c === focused ? 0 : -1;
      c.td.className = '';
      if (c.words.length) c.td.classList.add('found', c.words[c.words.length - 1].colour);
      if (c.words.some((w) => w.revealed)) c.td.classList.add('revealed');
      if (preview.includes(c)) c.td.classList.add('selecting');
      if (c === anchor) c.td.classList.add('anchor');
      label(c);
    }
    for (const word of words) {
      word.item.className = word.found ? 'found' : '';
      word.item.lastChild.textContent = word.found ? ', found' : '';
    }
  }

  // The cells from a to b when they lie on one line across, down or diagonal.
  function line(a, b) {
    const dx = Math.sign(b.x - a.x);
    const dy = Math.sign(b.y - a.y);
    const steps = Math.max(Math.abs(b.x - a.x), Math.abs(b.y - a.y));
    if (b.x - a.x !== dx * steps || b.y - a.y !== dy * steps) return null;
    const path = [];
    for (let k = 0; k <= steps; k++) {
      const c = cellAt(a.x + k * dx, a.y + k * dy);
      if (!c) return null;
      path.push(c);
    }
    return path;
  }

  function markFound(word, path, revealed) {
    word.found = path;
    word.revealed = revealed;
    for (const c of path) c.words.push(word);
  }

  function save() {
    progress.save(data.id, {
      found: words.map((w) => (w.found ? w.found.map((c) => [c.x, c.y]) : null)),
      revealed: words.map((w) => Boolean(w.found && w.revealed)),
    });
  }

  function tellProgress(prefix) {
    const found = words.filter((w) => w.found).length;
    if (found === words.length) ui.say((prefix ? prefix + ' ' : '') + 'Well done! You found all ' + count(words.length, 'word', 'words') + '.', 'success');
    else ui.say((prefix ? prefix + ' ' : '') + found + ' of ' + count(words.length, 'word', 'words') + ' found.');
  }

  // The pupil's line from a to b: a word of the list spelt along it either way is found.
  function choose(a, b) {
    const path = line(a, b);
    if (!path || path.length < 2) {
      ui.say('From ' + placeOf(a) + ' to ' + placeOf(b) + ' is not a straight line across, down or diagonal.', 'warning');
      return;
    }
    const spelt = path.map((c) => c.letter).join('');
    const key = letterKey(spelt);
    const reversed = letterKey(Array.from(spelt).reverse().join(''));
    const word = words.find((w) => !w.found && (w.key === key || w.key === reversed));
    if (!word) {
      const again = words.find((w) => w.found && (w.key === key || w.key === reversed));
      ui.say(again ? again.shown + ' is found already.' : 'No word of the list lies from ' + placeOf(a) + ' to ' + placeOf(b) + '.', again ? '' : 'warning');
      return;
    }
    markFound(word, path, false);
    save();
    show();
    tellProgress('Found ' + word.shown + '.');
  }

  // Clicking, or Space and Enter: the first letter, then the last.
  function pick(c) {
    if (!anchor) {
      anchor = c;
      ui.say('First letter ' + c.letter + ' chosen at ' + placeOf(c) + '; now choose the last letter.');
    } else if (anchor === c) {
      anchor = null;
      ui.say('Choice undone.');
    } else {
      const first = anchor;
      anchor = null;
      choose(first, c);
    }
    show();
  }

  function focusCell(c) {
    focused = c;
    show();
    c.td.focus();
  }

  const cellOf = (node) => {
    const td = node && node.closest ? node.closest('td') : null;
    return td && table.contains(td) && td.dataset.x !== undefined ? cells[Number(td.dataset.y)][Number(td.dataset.x)] : null;
  };
  const cellUnder = (e) => cellOf(document.elementFromPoint(e.clientX, e.clientY));

  // Dragging: a line from where the pointer went down to where it comes up.
  let dragFrom = null;
  table.addEventListener('pointerdown', (e) => {
    const c = cellOf(e.target);
    if (!c || e.button !== 0) return;
    e.preventDefault();
    dragFrom = c;
    focusCell(c);
    if (e.target.hasPointerCapture && e.target.hasPointerCapture(e.pointerId)) e.target.releasePointerCapture(e.pointerId);
  });
  table.addEventListener('pointermove', (e) => {
    if (!dragFrom) return;
    const c = cellUnder(e);
    const path = c && c !== dragFrom ? line(dragFrom, c) : null;
    const next = path || [];
    if (next.length !== preview.length || next.some((p, i) => p !== preview[i])) {
      preview = next;
      show();
    }
  });
  const endDrag = (e) => {
    if (!dragFrom) return;
    const from = dragFrom;
    dragFrom = null;
    preview = [];
    const c = cellUnder(e) || from;
    if (c === from) pick(c);
    else {
      anchor = null;
      choose(from, c);
    }
  };
  document.addEventListener('pointerup', endDrag);
  document.addEventListener('pointercancel', () => {
    dragFrom = null;
    preview = [];
    show();
  });

  table.addEventListener('keydown', (e) => {
    const c = cellOf(e.target);
    if (!c || e.altKey || e.ctrlKey || e.metaKey) return;
    if (kArrows[e.key]) {
      e.preventDefault();
      const next = nextSquare(cells, c, ...kArrows[e.key]);
      if (next) focusCell(next);
    } else if (e.key === ' ' || e.key === 'Enter') {
      e.preventDefault();
      pick(c);
    } else if (e.key === 'Escape' && anchor) {
      anchor = null;
      ui.say('Choice undone.');
      show();
    }
  });
  table.addEventListener('focusin', (e) => {
    const c = cellOf(e.target);
    if (c && c !== focused) {
      focused = c;
      show();
    }
  });

  function clear() {
    for (const c of allCells) c.words = [];
    for (const w of words) w.found = null;
  }

  ui.addButton('Reveal', () => {
    for (const word of words) if (!word.found && word.cells.length) markFound(word, word.cells.map((p) => cellAt(p.x, p.y)).filter(Boolean), true);
    save();
    show();
    ui.say('Every word is shown.');
  });
  ui.addButton('Clear', () => {
    clear();
    anchor = null;
    save();
    show();
    ui.say('All marks are cleared.');
  });

  const kept = progress.load(data.id);
  if (kept && Array.isArray(kept.found) && kept.found.length === words.length) {
    kept.found.forEach((path, i) => {
      const marked = Array.isArray(path) ? path.map(([x, y]) => cellAt(x, y)) : [];
      if (marked.length && marked.every(Boolean)) markFound(words[i], marked, Boolean(kept.revealed && kept.revealed[i]));
    });
  }
  show();
  return ui.section;
}
