// Exported web pages solved in headless Chromium as a pupil would: the
// crossword typed into, checked and finished; the word search marked by
// dragging, by clicking and by the keyboard; every page opened from a file
// with the network blocked, and checked by axe-core at WCAG 2.1 A and AA.
//
// node web_page_test.js ZENTROVA TEST_DATA WORK_DIR
// Exits 77 (skipped) only when there is no Chromium to run.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const os = require('os');

const [zentrova, dataDir, workDir] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
if (!fs.existsSync(chromium)) {
  console.log(`Skipped: no Chromium at ${chromium} (Debian package chromium, or set CHROMIUM).`);
  process.exit(77);
}
let puppeteer;
let axeSource;
try {
  puppeteer = require('puppeteer-core');
  axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
} catch (e) {
  console.error(`puppeteer-core or axe-core is missing in ${__dirname}: run scripts/install-web-test-deps.sh\n${e.message}`);
  process.exit(1);
}

let failures = 0;
function check(condition, what) {
  if (condition) return;
  failures++;
  console.error('FAILED: ' + what);
}

function exportPage(input, name) {
  fs.mkdirSync(workDir, { recursive: true });
  const out = path.join(workDir, name);
  execFileSync(zentrova, ['--export', out, input], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'inherit' });
  return out;
}

// A page from its file, every other request refused and remembered; script errors and refusals kept.
async function open(browser, file) {
  const page = await browser.newPage();
  const url = 'file://' + file;
  const requests = [];
  const errors = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    requests.push(request.url());
    if (request.url() === url) request.continue();
    else request.abort();
  });
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') errors.push(message.text());
  });
  await page.goto(url, { waitUntil: 'load' });
  return { page, requests, errors, url };
}

function checkOffline(opened, what) {
  const others = opened.requests.filter((u) => u !== opened.url);
  check(others.length === 0, `${what}: requests beside the file: ${others.join(', ')}`);
  check(opened.errors.length === 0, `${what}: errors in the page: ${opened.errors.join(' | ')}`);
}

async function checkAccessible(page, what) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() =>
    axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
  for (const v of result.violations) {
    check(false, `${what}: axe ${v.id} (${v.help}) at ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`);
  }
}

const message = (page) => page.$eval('.message', (m) => m.textContent);
const square = (x, y) => `td input[data-x="${x}"][data-y="${y}"]`;
const values = (page, cells) => Promise.all(cells.map(([x, y]) => page.$eval(square(x, y), (i) => i.value)));
async function press(page, label) {
  const [button] = await page.$$(`xpath/.//button[normalize-space()="${label}"]`);
  await button.click();
}

// The plus-shaped crossword: GRASS across row 3, PLANT down column 3.
async function crossword(browser) {
  const file = exportPage(path.join(dataDir, 'interchange/plus-shape.ipuz'), 'crossword.html');
  const opened = await open(browser, file);
  const { page } = opened;
  const across = [[0, 2], [1, 2], [2, 2], [3, 2], [4, 2]];
  const down = [[2, 0], [2, 1], [2, 2], [2, 3], [2, 4]];

  check((await page.title()) === 'Plus', 'the page is titled by the puzzle');
  const label = await page.$eval(square(0, 2), (i) => i.getAttribute('aria-label'));
  check(/Row 3, column 1\. 2 Across: Lawn covering, letter 1 of 5\./.test(label), `a square's name: ${label}`);
  const downClue = await page.$eval(square(2, 0), (i) => i.getAttribute('aria-label'));
  check(downClue.includes('1 Down: Grows in a pot & in a field'), `ipuz text read as text: ${downClue}`);

  // Typing moves along the word; the letters show in upper case.
  await page.click(square(0, 2));
  await page.keyboard.type('grass');
  check((await values(page, across)).join('') === 'GRASS', 'typing fills the across word');
  await press(page, 'Check');
  check((await message(page)).includes('No letter is wrong so far; 4 squares are still empty'), `after Check: ${await message(page)}`);

  // A wrong letter is marked by Check, and told.
  await page.click(square(2, 0));
  await page.keyboard.type('X');
  await press(page, 'Check');
  check(await page.$eval(square(2, 0), (i) => i.closest('td').classList.contains('wrong') && i.getAttribute('aria-invalid') === 'true'), 'Check marks the wrong letter');
  check((await message(page)).startsWith('1 letter is wrong'), `after Check: ${await message(page)}`);

  // Backspace clears, then steps back; a second click on a square turns to the other word.
  await page.click(square(2, 0));
  await page.keyboard.type('PLANT');
  check((await values(page, down)).join('') === 'PLANT', 'typing fills the down word');
  check((await message(page)).startsWith('Well done!'), `when all is right: ${await message(page)}`);
  await page.click(square(4, 2));
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  check((await values(page, across)).join('') === 'GRA', `Backspace clears and steps back: ${(await values(page, across)).join('')}`);
  await page.click(square(2, 2));
  const before = await page.$eval('.current-clue', (c) => c.textContent);
  await page.click(square(2, 2));
  const after = await page.$eval('.current-clue', (c) => c.textContent);
  check(before.startsWith('2 Across') && after.startsWith('1 Down'), `a second click turns the word: ${before} / ${after}`);
  await page.keyboard.press('ArrowLeft');
  check((await page.$eval('.current-clue', (c) => c.textContent)).startsWith('2 Across'), 'an arrow across turns to across first');
  await press(page, 'Reveal word');
  check((await values(page, across)).join('') === 'GRASS', 'Reveal word fills the current word');
  check((await message(page)).startsWith('Well done!'), 'finished again after revealing');

  // Kept when the page comes again.
  await page.reload({ waitUntil: 'load' });
  check((await values(page, down)).join('') === 'PLANT', 'the letters are kept on reload');
  check((await message(page)).startsWith('Well done!'), 'a finished puzzle says so on reload');

  // The clue list leads to the word; Clear and Reveal all.
  await press(page, 'Clear');
  check((await values(page, across)).join('') === '', 'Clear empties the grid');
  await page.click('li button.clue');
  check((await page.evaluate(() => document.activeElement.dataset.x + ',' + document.activeElement.dataset.y)) === '0,2', 'a clue takes the focus to its word');
  await press(page, 'Reveal all');
  check((await values(page, down)).join('') === 'PLANT', 'Reveal all fills every word');

  // A phone's width: nothing wider than the screen; printing hides the buttons.
  await page.setViewport({ width: 360, height: 740 });
  check(await page.evaluate(() => document.documentElement.scrollWidth <= 360), 'the page fits a phone');
  await page.emulateMediaType('print');
  check(await page.$eval('.buttons', (b) => getComputedStyle(b).display === 'none'), 'printing hides the buttons');
  await page.emulateMediaType('screen');

  await checkAccessible(page, 'crossword');
  checkOffline(opened, 'crossword');
  await page.close();
}

// The shaped word search: CAT, DOG, OWL, COW and Kit (listed as KIT, in the grid's case).
async function wordSearch(browser) {
  const file = exportPage(path.join(dataDir, 'interchange/shaped-wordsearch.ipuz'), 'wordsearch.html');
  const opened = await open(browser, file);
  const { page } = opened;
  const cell = (x, y) => `.wordsearch-grid td[data-x="${x}"][data-y="${y}"]`;
  const centre = async (x, y) => {
    const box = await (await page.$(cell(x, y))).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
  };
  const found = () => page.$$eval('ul.words li.found', (items) => items.map((i) => i.firstChild.textContent));

  // Dragging along CAT.
  await page.mouse.move(...(await centre(1, 0)));
  await page.mouse.down();
  await page.mouse.move(...(await centre(2, 0)), { steps: 4 });
  await page.mouse.move(...(await centre(3, 0)), { steps: 4 });
  await page.mouse.up();
  check((await found()).join() === 'CAT', `dragging finds CAT: ${await found()}`);
  check(await page.$eval(cell(2, 0), (td) => td.classList.contains('found')), 'the found word stays marked');
  check((await page.$eval('ul.words li.found', (li) => li.textContent)) === 'CAT, found', 'a screen reader hears the word is found');
  check((await message(page)).includes('1 of 5 words found'), `after CAT: ${await message(page)}`);

  // Clicking the first and last letters of COW, backwards along Kit.
  await page.click(cell(1, 0));
  await page.click(cell(1, 2));
  await page.click(cell(3, 3));
  await page.click(cell(1, 3));
  check((await found()).join() === 'CAT,COW,KIT', `clicks find COW and Kit: ${await found()}`);

  // The keyboard alone: DOG from its first letter, right along the row.
  await page.focus(cell(0, 1));
  await page.keyboard.press('Space');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  check((await found()).includes('DOG'), `the keyboard finds DOG: ${await found()}`);
  const named = await page.$eval(cell(1, 1), (td) => td.getAttribute('aria-label'));
  check(named.startsWith('Row 2, column 2, O.') && named.includes('DOG'), `a letter's name: ${named}`);
  await page.click(cell(0, 2));
  await page.click(cell(2, 2));
  check((await message(page)).startsWith('Found OWL. Well done! You found all 5 words.'), `when all are found: ${await message(page)}`);
  await checkAccessible(page, 'word search');

  await page.reload({ waitUntil: 'load' });
  check((await found()).length === 5, 'found words are kept on reload');
  await press(page, 'Clear');
  check((await found()).length === 0, 'Clear takes the marks away');
  await press(page, 'Reveal');
  check((await page.$$('.wordsearch-grid td.revealed')).length === 12, 'Reveal marks the letters of every word');
  await page.reload({ waitUntil: 'load' });
  check((await page.$$('.wordsearch-grid td.revealed')).length === 12, 'revealed words stay revealed on reload');
  checkOffline(opened, 'word search');
  await page.close();
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zentrova-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--headless=new', '--disable-gpu', '--no-first-run', '--disable-extensions'],
  });
  try {
    await crossword(browser);
    await wordSearch(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (failures) {
    console.error(`${failures} check(s) failed`);
    process.exit(1);
  }
  console.log('Both pages solved in Chromium; no request beside the file; axe-core finds no violation.');
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
