// Size and time to first draw of exported web pages in headless Chromium,
// and screenshots of them half solved. Run by web_page_figures.sh.
// node web_page_figures.js CROSSWORD_HTML WORDSEARCH_HTML LOADS [SHOTS]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [crosswordFile, wordSearchFile, loadsText, shots] = process.argv.slice(2);
const loads = Number(loadsText) || 9;

async function firstPaint(browser, file) {
  const times = [];
  for (let i = 0; i < loads; i++) {
    const page = await browser.newPage();
    await page.goto('file://' + file, { waitUntil: 'load' });
    const fcp = await page.evaluate(() => new Promise((resolve) => {
      const seen = performance.getEntriesByName('first-contentful-paint');
      if (seen.length) return resolve(seen[0].startTime);
      new PerformanceObserver((list) => resolve(list.getEntriesByName('first-contentful-paint')[0].startTime))
        .observe({ type: 'paint', buffered: true });
    }));
    times.push(fcp);
    await page.close();
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

// Half the words typed in, as a pupil would: a clue clicked, its letters typed.
async function halfCrossword(page) {
  const across = await page.evaluate(() => {
    const data = JSON.parse(document.getElementById('puzzle-data').textContent).puzzles[0];
    const solution = unveil(data.answers, data.key);
    return data.ipuz.clues.Across.map((c) => c.cells.map(([x, y]) => solution[y - 1][x - 1]).join(''));
  });
  const buttons = await page.$$('.clue-list:first-child button.clue');
  for (let i = 0; i < buttons.length; i += 2) {
    await buttons[i].click();
    await page.keyboard.type(across[i]);
  }
  // One wrong letter, shown by Check.
  await buttons[1].click();
  await page.keyboard.type('Q');
  const [check] = await page.$$('xpath/.//button[normalize-space()="Check"]');
  await check.click();
}

// Half the words dragged along.
async function halfWordSearch(page) {
  const places = await page.evaluate(() => {
    const data = JSON.parse(document.getElementById('puzzle-data').textContent).puzzles[0];
    const answers = unveil(data.answers, data.key);
    return data.words.map((w) => answers[w].cells);
  });
  const centre = async ([x, y]) => {
    const box = await (await page.$(`.wordsearch-grid td[data-x="${x - 1}"][data-y="${y - 1}"]`)).boundingBox();
    return [box.x + box.width / 2, box.y + box.height / 2];
  };
  for (let i = 0; i < places.length; i += 2) {
    const cells = places[i];
    await page.mouse.move(...(await centre(cells[0])));
    await page.mouse.down();
    await page.mouse.move(...(await centre(cells[cells.length - 1])), { steps: 5 });
    await page.mouse.up();
  }
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zentrova-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--headless=new', '--disable-gpu', '--no-first-run'],
  });
  try {
    // A page of one line of text: what the browser itself takes to a first draw on this machine.
    const plain = path.join(profile, 'plain.html');
    fs.writeFileSync(plain, '<!DOCTYPE html><html lang="en"><title>Plain</title><p>One line of text.</p></html>');
    console.log(`a page of one line of text: first contentful paint ${(await firstPaint(browser, plain)).toFixed(0)} ms (median of ${loads})`);
    for (const [name, file, solve] of [['15 x 15 crossword', crosswordFile, halfCrossword], ['20 x 20 word search', wordSearchFile, halfWordSearch]]) {
      const bytes = fs.statSync(file).size;
      const fcp = await firstPaint(browser, file);
      console.log(`${name}: ${bytes} bytes (${(bytes / 1024).toFixed(1)} KB), first contentful paint ${fcp.toFixed(0)} ms (median of ${loads})`);
      if (!shots) continue;
      fs.mkdirSync(shots, { recursive: true });
      for (const [suffix, width, height] of [['desktop', 1200, 900], ['phone', 390, 844]]) {
        const page = await browser.newPage();
        await page.setViewport({ width, height });
        await page.goto('file://' + file, { waitUntil: 'load' });
        await page.evaluate(() => localStorage.clear());
        await page.reload({ waitUntil: 'load' });
        await solve(page);
        const shot = path.join(shots, `${path.basename(file, '.html')}-${suffix}.png`);
        await page.screenshot({ path: shot, fullPage: true });
        console.log(`  ${shot}`);
        await page.close();
      }
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
