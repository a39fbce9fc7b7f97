'use strict';
// What both kinds of puzzle share: the page's data, the veiled answers,
// progress kept in the browser, and the parts every puzzle's section has.

// An element with attributes (on… names are listeners) and children (text or nodes).
function el(tag, attributes, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes || {})) {
    if (value === null || value === undefined || value === false) continue;
    if (name.startsWith('on')) node.addEventListener(name.slice(2), value);
    else if (name === 'className') node.className = value;
    else node.setAttribute(name, value === true ? '' : String(value));
  }
  for (const child of children.flat()) {
    if (child !== null && child !== undefined) node.append(child);
  }
  return node;
}

// The answers, unveiled: base64 of the UTF-8 JSON XORed with the key.
function unveil(veiled, key) {
  const bytes = Uint8Array.from(atob(veiled), (c) => c.charCodeAt(0));
  const keyBytes = Uint8Array.from(atob(key), (c) => c.charCodeAt(0));
  for (let i = 0; i < bytes.length; i++) bytes[i] ^= keyBytes[i % keyBytes.length];
  return JSON.parse(new TextDecoder().decode(bytes));
}

// ipuz text may hold entities and a few tags; an inert document reads them as plain text.
function ipuzText(text) {
  if (typeof text !== 'string') return '';
  if (!/[<&]/.test(text)) return text;
  return new DOMParser().parseFromString(text, 'text/html').body.textContent || '';
}

// Letters compared as a pupil means them: composed, in upper case.
function sameLetter(a, b) {
  return a.normalize('NFC').toLocaleUpperCase() === b.normalize('NFC').toLocaleUpperCase();
}

// A typed letter as the grid shows it: upper case, unless that makes two letters (ß).
function shownLetter(typed) {
  const upper = typed.normalize('NFC').toLocaleUpperCase();
  return Array.from(upper).length === 1 ? upper : typed;
}

// Progress is kept per puzzle; a browser that keeps nothing (private mode, some file:// pages) just forgets.
const progress = {
  key: (id) => 'zentrova-web:' + id,
  load(id) {
    try {
      return JSON.parse(localStorage.getItem(this.key(id)) || 'null');
    } catch (e) {
      return null;
    }
  },
  save(id, state) {
    try {
      localStorage.setItem(this.key(id), JSON.stringify(state));
    } catch (e) {
      // Nothing kept; the puzzle goes on.
    }
  },
};

let sectionCount = 0;

// A puzzle's section: its heading, author and instructions and the place for
// the puzzle; its buttons and the line that speaks to the pupil go under the grid.
function puzzleSection(data, fallbackTitle) {
  const n = ++sectionCount;
  const title = data.title || fallbackTitle;
  const headingId = 'puzzle-' + n + '-title';
  const section = el('section', { className: 'puzzle puzzle-' + data.kind, 'aria-labelledby': headingId });
  section.append(el('h2', { id: headingId }, title.split('\n')[0]));
  const moreTitle = title.split('\n').slice(1).join('\n').trim();
  if (moreTitle) section.append(el('p', { className: 'subtitle' }, moreTitle));
  if (data.author) section.append(el('p', { className: 'author' }, 'By ' + data.author));
  if (data.instructions) section.append(el('p', { className: 'instructions' }, data.instructions));
  const body = el('div', { className: 'puzzle-body' });
  const buttons = el('div', { className: 'buttons', role: 'group', 'aria-label': title.split('\n')[0] + ': actions' });
  const message = el('p', { className: 'message', role: 'status', 'aria-live': 'polite' });
  section.append(body);
  return {
    section,
    body,
    controls: el('div', { className: 'controls' }, buttons, message),
    n,
    addButton(label, action) {
      buttons.append(el('button', { type: 'button', onclick: action }, label));
    },
    say(text, tone) {
      message.textContent = text;
      message.className = 'message' + (tone ? ' ' + tone : '');
    },
  };
}

// A puzzle's grid as a table: square(x, y) gives the cell and what the puzzle
// keeps of it, null for a square no one writes in. squares[y][x] holds that.
function gridTable(className, label, width, height, square) {
  const table = el('table', { className: 'grid ' + className, role: 'grid', 'aria-label': label, style: '--cols:' + width });
  const squares = [];
  for (let y = 0; y < height; y++) {
    const row = el('tr');
    squares.push([]);
    for (let x = 0; x < width; x++) {
      const [td, kept] = square(x, y);
      squares[y].push(kept);
      row.append(td);
    }
    table.append(row);
  }
  return { table, squares, all: squares.flat().filter(Boolean) };
}

const kArrows = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

// The next square kept in squares from one at (x, y), a step of (dx, dy) at a time, over those between.
function nextSquare(squares, from, dx, dy) {
  for (let x = from.x + dx, y = from.y + dy; y >= 0 && y < squares.length && x >= 0 && x < squares[y].length; x += dx, y += dy) {
    if (squares[y][x]) return squares[y][x];
  }
  return null;
}

// What every puzzle starts from: its ipuz, size and unveiled answers, and its section.
function openPuzzle(data, fallbackTitle) {
  const ipuz = data.ipuz;
  return { ipuz, width: ipuz.dimensions.width, height: ipuz.dimensions.height, answers: unveil(data.answers, data.key), ui: puzzleSection(data, fallbackTitle) };
}

// "3 letters", "1 letter".
function count(n, one, many) {
  return n + ' ' + (n === 1 ? one : many);
}
