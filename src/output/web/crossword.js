// A crossword solved in the page: one text field a square, so that any
// keyboard, input method or phone types into it; the grid moves the focus.

function buildCrossword(data) {
  const { ipuz, width, height, answers: solution, ui } = openPuzzle(data, 'Crossword');
  const words = [];
  for (const [direction, list] of [['Across', ipuz.clues.Across || []], ['Down', ipuz.clues.Down || []]]) {
    for (const clue of list) {
      const cells = (clue.cells || []).map(([x, y]) => ({ x: x - 1, y: y - 1 }));
      if (cells.length) words.push({ direction, number: clue.number, clue: ipuzText(clue.clue), cells });
    }
  }
  const answerAt = (x, y) => {
    const a = solution[y] && solution[y][x];
    return typeof a === 'string' && a !== '#' ? a : '';
  };

  // The grid: null off it and on blocks.
  const { table, squares, all: allSquares } = gridTable('crossword-grid', 'Crossword, ' + width + ' squares across and ' + height + ' down', width, height, (x, y) => {
    const cell = ipuz.puzzle[y][x];
    if (cell === null || cell === '#' || (cell && cell.cell === '#')) {
      return [el('td', { className: cell === null ? 'void' : 'block' }, el('div', { className: 'sq' })), null];
    }
    const number = typeof cell === 'number' && cell > 0 ? cell : null;
    const input = el('input', {
      type: 'text',
      autocomplete: 'off',
      autocapitalize: 'characters',
      spellcheck: 'false',
      tabindex: '-1',
      'data-x': x,
      'data-y': y,
    });
    const td = el('td', {}, el('div', { className: 'sq' }, number ? el('span', { className: 'num', 'aria-hidden': 'true' }, number) : null, input));
    return [td, { x, y, td, input, across: null, down: null, entry: '', revealed: false }];
  });
  for (const word of words) {
    word.cells = word.cells.filter((c) => squares[c.y] && squares[c.y][c.x]);
    for (const c of word.cells) squares[c.y][c.x][word.direction === 'Across' ? 'across' : 'down'] = word;
  }

  // Each square says where it is and which clues it answers.
  for (const sq of allSquares) {
    const parts = ['Row ' + (sq.y + 1) + ', column ' + (sq.x + 1) + '.'];
    for (const word of [sq.across, sq.down]) {
      if (!word) continue;
      const place = word.cells.findIndex((c) => c.x === sq.x && c.y === sq.y) + 1;
      parts.push(word.number + ' ' + word.direction + ': ' + word.clue + ', letter ' + place + ' of ' + word.cells.length + '.');
    }
    sq.input.setAttribute('aria-label', parts.join(' '));
  }

  // The clue lists.
  const currentClue = el('p', { className: 'current-clue', 'aria-hidden': 'true' });
  const clueLists = el('div', { className: 'clue-lists' });
  for (const direction of ['Across', 'Down']) {
    const own = words.filter((w) => w.direction === direction);
    if (!own.length) continue;
    const headingId = 'puzzle-' + ui.n + '-' + direction.toLowerCase();
    const list = el('ol', { className: 'clues', 'aria-labelledby': headingId });
    for (const word of own) {
      word.button = el('button', {
        type: 'button',
        className: 'clue',
        onclick: () => goToWord(word, true),
      }, el('span', { className: 'clue-number' }, String(word.number)), ' ', word.clue, ' (' + word.cells.length + ')');
      word.item = el('li', {}, word.button);
      list.append(word.item);
    }
    clueLists.append(el('div', { className: 'clue-list' }, el('h3', { id: headingId }, direction), list));
  }
  ui.body.append(el('div', { className: 'grid-side' }, currentClue, el('div', { className: 'grid-wrap' }, table), ui.controls), clueLists);

  // Where the pupil is.
  let current = allSquares[0] || null;
  let direction = 'Across';
  const wordOf = (sq) => (sq ? (direction === 'Across' ? sq.across || sq.down : sq.down || sq.across) : null);

  function show() {
    for (const sq of allSquares) {
      sq.td.classList.remove('current', 'in-word');
      sq.input.tabIndex = -1;
    }
    for (const word of words) {
      word.item.classList.remove('active');
      word.button.removeAttribute('aria-current');
    }
    if (!current) return;
    current.input.tabIndex = 0;
    const word = wordOf(current);
    if (word) {
      direction = word.direction;
      for (const c of word.cells) squares[c.y][c.x].td.classList.add('in-word');
      word.item.classList.add('active');
      word.button.setAttribute('aria-current', 'true');
      currentClue.textContent = word.number + ' ' + word.direction + ': ' + word.clue;
    }
    current.td.classList.add('current');
  }

  function focusSquare(sq) {
    current = sq;
    show();
    sq.input.focus();
    sq.input.select();
  }

  function goToWord(word, firstEmpty) {
    direction = word.direction;
    const cells = word.cells.map((c) => squares[c.y][c.x]);
    focusSquare((firstEmpty && cells.find((sq) => !sq.entry)) || cells[0]);
  }

  // The neighbour within the current word, forwards or back.
  function inWord(sq, step) {
    const word = wordOf(sq);
    if (!word) return null;
    const i = word.cells.findIndex((c) => c.x === sq.x && c.y === sq.y) + step;
    return i >= 0 && i < word.cells.length ? squares[word.cells[i].y][word.cells[i].x] : null;
  }

  function setEntry(sq, letter, revealed) {
    sq.entry = letter;
    sq.input.value = letter;
    sq.revealed = Boolean(revealed && letter);
    sq.td.classList.toggle('revealed', sq.revealed);
    sq.td.classList.remove('wrong');
    sq.input.removeAttribute('aria-invalid');
  }

  const rightAt = (sq) => !answerAt(sq.x, sq.y) || sameLetter(sq.entry, answerAt(sq.x, sq.y));

  function save() {
    progress.save(data.id, {
      entries: allSquares.map((sq) => sq.entry),
      revealed: allSquares.map((sq) => sq.revealed),
    });
  }

  // After every change: kept, and the pupil told when all is done.
  function changed() {
    save();
    if (!allSquares.every((sq) => sq.entry)) {
      ui.say('');
      return;
    }
    if (allSquares.every(rightAt)) ui.say('Well done! Every square of the crossword is right.', 'success');
    else ui.say('Every square is filled, but some letters are wrong. Check shows which.', 'warning');
  }

  function type(sq, text) {
    const letters = Array.from(text.trim());
    if (!letters.length) {
      setEntry(sq, '', false);
      changed();
      return;
    }
    setEntry(sq, shownLetter(letters[letters.length - 1]), false);
    changed();
    const next = inWord(sq, 1);
    if (next) focusSquare(next);
    else sq.input.select();
  }

  table.addEventListener('focusin', (e) => {
    const sq = squareOf(e.target);
    if (!sq) return;
    if (sq !== current) {
      current = sq;
      show();
    }
    sq.input.select();
  });

  // A click on the square already chosen turns across to down and back.
  let wasCurrent = false;
  table.addEventListener('pointerdown', (e) => {
    const sq = squareOf(e.target);
    wasCurrent = Boolean(sq && sq === current && document.activeElement === sq.input);
  });
  table.addEventListener('click', (e) => {
    const sq = squareOf(e.target);
    if (!sq) return;
    if (wasCurrent && sq.across && sq.down) direction = direction === 'Across' ? 'Down' : 'Across';
    wasCurrent = false;
    focusSquare(sq);
  });

  // The square of a node of the grid (its field, number or cell).
  function squareOf(node) {
    const td = node && node.closest ? node.closest('td') : null;
    const input = td && table.contains(td) ? td.querySelector('input') : null;
    return input ? squares[Number(input.dataset.y)][Number(input.dataset.x)] : null;
  }

  table.addEventListener('input', (e) => {
    const sq = squareOf(e.target);
    if (sq && !e.isComposing) type(sq, sq.input.value);
  });
  table.addEventListener('compositionend', (e) => {
    const sq = squareOf(e.target);
    if (sq) type(sq, sq.input.value);
  });

  table.addEventListener('keydown', (e) => {
    const sq = squareOf(e.target);
    if (!sq || e.isComposing || e.altKey || e.ctrlKey || e.metaKey) return;
    if (kArrows[e.key]) {
      e.preventDefault();
      const [dx, dy] = kArrows[e.key];
      const along = dx ? 'Across' : 'Down';
      // An arrow across the word's way first turns to its way, as solvers do.
      if (direction !== along && (along === 'Across' ? sq.across : sq.down)) {
        direction = along;
        show();
        return;
      }
      const next = nextSquare(squares, sq, dx, dy);
      if (next) focusSquare(next);
    } else if (e.key === 'Backspace') {
      e.preventDefault();
      if (sq.entry) {
        setEntry(sq, '', false);
        changed();
      } else {
        const back = inWord(sq, -1);
        if (back) {
          setEntry(back, '', false);
          changed();
          focusSquare(back);
        }
      }
    } else if (e.key === 'Delete') {
      e.preventDefault();
      setEntry(sq, '', false);
      changed();
    } else if (e.key === ' ') {
      e.preventDefault();
      if (sq.across && sq.down) {
        direction = direction === 'Across' ? 'Down' : 'Across';
        show();
      }
    } else if (e.key === 'Tab') {
      // Tab goes from word to word, and leaves the grid after the last.
      const word = wordOf(sq);
      const i = words.indexOf(word) + (e.shiftKey ? -1 : 1);
      if (word && i >= 0 && i < words.length) {
        e.preventDefault();
        goToWord(words[i], true);
      }
    } else if (e.key === 'Enter') {
      e.preventDefault();
      if (sq.across && sq.down) {
        direction = direction === 'Across' ? 'Down' : 'Across';
        show();
      }
    }
  });

  // The buttons.
  ui.addButton('Check', () => {
    let wrong = 0;
    let empty = 0;
    for (const sq of allSquares) {
      if (!sq.entry) {
        empty++;
        continue;
      }
      const isWrong = !rightAt(sq);
      sq.td.classList.toggle('wrong', isWrong);
      if (isWrong) {
        wrong++;
        sq.input.setAttribute('aria-invalid', 'true');
      }
    }
    if (!wrong && !empty) changed();
    else if (wrong) ui.say(count(wrong, 'letter is', 'letters are') + ' wrong and marked in red' + (empty ? '; ' + count(empty, 'square is', 'squares are') + ' still empty.' : '.'), 'warning');
    else ui.say('No letter is wrong so far; ' + count(empty, 'square is', 'squares are') + ' still empty.');
  });
  ui.addButton('Reveal word', () => {
    const word = wordOf(current);
    if (!word) return;
    for (const c of word.cells) {
      const sq = squares[c.y][c.x];
      if (!sq.entry || !rightAt(sq)) setEntry(sq, answerAt(sq.x, sq.y), true);
    }
    changed();
    if (!ui.section.querySelector('.message').textContent) ui.say(word.number + ' ' + word.direction + ' is revealed.');
  });
  ui.addButton('Reveal all', () => {
    for (const sq of allSquares) if (!sq.entry || !rightAt(sq)) setEntry(sq, answerAt(sq.x, sq.y), true);
    changed();
  });
  ui.addButton('Clear', () => {
    for (const sq of allSquares) setEntry(sq, '', false);
    changed();
    ui.say('The grid is cleared.');
  });

  // Where the pupil left off.
  const kept = progress.load(data.id);
  if (kept && Array.isArray(kept.entries) && kept.entries.length === allSquares.length) {
    allSquares.forEach((sq, i) => setEntry(sq, String(kept.entries[i] || ''), kept.revealed && kept.revealed[i]));
    if (allSquares.every((sq) => sq.entry)) changed();
  }
  show();
  return ui.section;
}
