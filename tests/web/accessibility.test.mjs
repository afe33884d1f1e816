// What a screen reader finds in the page: the program's accessible objects as Chromium's
// accessibility tree holds them, its notices in the live region, and the page's focus on the
// object that has the program's focus. Driven by the keyboard, and by activating mirrored
// elements as a reader's "click" does.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { openProgram } from './browser.mjs';

let program;
let cdp;

before(async () => {
  program = await openProgram();
  cdp = await program.page.createCDPSession();
});

after(async () => {
  await program?.close();
});

async function axNodes() {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  return nodes
    .filter((node) => !node.ignored)
    .map((node) => ({
      id: node.nodeId,
      children: node.childIds ?? [],
      role: node.role?.value ?? '',
      name: node.name?.value ?? '',
      description: node.description?.value ?? '',
      props: Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value])),
    }));
}

// The text a node holds, as the reader reads it out of its children.
function textOf(nodes, node) {
  const byId = new Map(nodes.map((n) => [n.id, n]));
  const texts = [];
  const walk = (n) => {
    if (n.role === 'StaticText')
      texts.push(n.name);
    for (const id of n.children)
      if (byId.has(id))
        walk(byId.get(id));
  };
  walk(node);
  return texts.join(' ');
}

// The page apart from the live region, whose lines repeat what the page says.
function withoutNotices(nodes) {
  const byId = new Map(nodes.map((n) => [n.id, n]));
  const dropped = new Set();
  const drop = (n) => {
    dropped.add(n.id);
    for (const id of n.children)
      if (byId.has(id))
        drop(byId.get(id));
  };
  for (const node of nodes)
    if (node.props.live)
      drop(node);
  return nodes.filter((n) => !dropped.has(n.id));
}

function find(nodes, role, name) {
  const found = nodes.filter((node) => node.role === role && node.name === name);
  assert.equal(found.length, 1, `one ${role} "${name}" in the tree, found ${found.length}`);
  return found[0];
}

// Each expected node: role, name, how many there are (one unless said), and the properties
// each must have (undefined: must lack it).
function checkNodes(nodes, expected) {
  for (const { role, name, count = 1, description, props = {} } of expected) {
    const found = nodes.filter((node) => node.role === role && node.name === name);
    assert.equal(found.length, count, `${count} ${role} "${name}" in the tree`);
    for (const node of found) {
      if (description !== undefined)
        assert.match(node.description, description, `${role} "${name}" description`);
      for (const [key, value] of Object.entries(props))
        assert.equal(node.props[key], value, `${role} "${name}" ${key}`);
    }
  }
}

async function focusedNode() {
  const focused = (await axNodes()).filter((node) => node.props.focused && node.role !== 'RootWebArea');
  assert.equal(focused.length, 1, `one focused node, found ${focused.map((n) => n.name)}`);
  return focused[0];
}

// The program acts on a key or a click in its next turns; the mirror follows after.
async function waitFor(what, predicate, timeout = 5000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await predicate();
    if (last)
      return last;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(`waited ${timeout} ms for ${what}`);
}

async function waitForFocus(role, name) {
  await waitFor(`focus on ${role} "${name}"`, async () => {
    const focused = (await axNodes()).filter((node) => node.props.focused && node.role !== 'RootWebArea');
    return focused.length === 1 && focused[0].role === role && focused[0].name === name;
  });
}

async function notices() {
  return program.page.evaluate(() =>
    [...document.querySelectorAll('[aria-live] > *')].map((line) => line.textContent));
}

// What is said together is one line of the region.
async function waitForNotice(text, timeout) {
  await waitFor(`notice "${text}"`, async () => (await notices()).some((line) => line.includes(text)), timeout);
}

// A reader's activation of an element: its default action, a click on the element itself.
async function activate(role, name) {
  const clicked = await program.page.evaluate(({ role, name }) => {
    const element = [...document.querySelectorAll(`[role="${role}"]`)].find((e) => e.getAttribute('aria-label') === name);
    element?.click();
    return Boolean(element);
  }, { role, name });
  assert.ok(clicked, `${role} "${name}" in the page`);
}

async function press(key, modifier) {
  if (modifier)
    await program.page.keyboard.down(modifier);
  await program.page.keyboard.press(key);
  if (modifier)
    await program.page.keyboard.up(modifier);
}

async function domAttributes(role, name, attributes) {
  return program.page.evaluate(({ role, name, attributes }) => {
    const element = [...document.querySelectorAll(`[role="${role}"]`)].find((e) => e.getAttribute('aria-label') === name);
    return Object.fromEntries(attributes.map((a) => [a, element?.getAttribute(a)]));
  }, { role, name, attributes });
}

const Results = 'dein Gruselomat für die nächsten Wochen';
const Captions = ['Gesundheit', 'Geld', 'Beruf', 'Liebe', 'Ficki-Ficki', 'das passiert außerdem'];

test('the title page: the window, the tabs with their states, the picture with the title lines, the start notice', async () => {
  // The mirror is written after the program's first turns, and Chromium's tree after it.
  await waitForFocus('tab', 'Hersteller-Information');
  await waitForNotice('Seite Hersteller-Information. Strg+Tab: nächste Seite, Tab: durch die Seite, Strg+Q: Ende.');
  const nodes = await axNodes();
  checkNodes(nodes, [
    { role: 'tablist', name: 'Seiten' },
    { role: 'tab', name: 'Hersteller-Information', props: { selected: true, focused: true } },
    { role: 'tab', name: 'Seite 2', props: { selected: false, disabled: undefined } },
    { role: 'tab', name: Results, description: /^gesperrt$/, props: { selected: false, disabled: true } },
    { role: 'tab', name: '[X] Programm-Ende', props: { selected: false } },
    { role: 'image', name: 'Titelseite', description: /Die Stärne lügen nicht!/ },
  ]);
  assert.match(nodes.find((node) => node.role === 'application').name, /^Gruselomat \(Version .+\)$/);
  // The questionnaire's page is hidden, and so are its objects.
  assert.equal(nodes.filter((node) => node.role === 'radio').length, 0);
});

test('the mirror lies over the canvas where the objects are, and lets the pointer through', async () => {
  const { tab, canvas, pointer } = await program.page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    const tab = [...document.querySelectorAll('[role="tab"]')].find((e) => e.getAttribute('aria-label') === 'Seite 2');
    const canvas = document.querySelector('canvas');
    const b = tab.getBoundingClientRect();
    return { tab: box(tab), canvas: box(canvas), pointer: document.elementFromPoint(b.x + b.width / 2, b.y + b.height / 2) === canvas };
  });
  assert.ok(tab.width > 20 && tab.height > 10, `the tab has a size: ${JSON.stringify(tab)}`);
  assert.ok(tab.x >= canvas.x && tab.y >= canvas.y && tab.x + tab.width <= canvas.x + canvas.width);
  assert.ok(pointer, 'a click at the tab reaches the canvas');

  // A click on the canvas leaves the page's focus on the focused object's element.
  await program.page.mouse.click(canvas.x + canvas.width / 2, canvas.y + canvas.height / 2);
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await program.page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Hersteller-Information');
});

test('the whole journey: tabs, answers, the console, the week and its texts', async () => {
  await activate('tab', 'Seite 2');
  await waitFor('the questionnaire', async () => find(await axNodes(), 'tab', 'Seite 2').props.selected);
  checkNodes(await axNodes(), [
    { role: 'group', name: 'Fragebogen' },
    { role: 'radiogroup', name: 'Was ist der Ort von deiner Gebuhrt?' },
    { role: 'radiogroup', name: 'Was ist deine Stimmung jetzt?' },
    { role: 'radio', name: 'ein Krankenhaus', props: { checked: 'false' } },
    { role: 'button', name: 'Gruselomat berechnen', props: { disabled: true } },
  ]);

  // The focus follows the program's, and keys on a mirrored element reach the program.
  await press('Tab');
  await waitForFocus('radio', 'ein Krankenhaus');
  assert.deepEqual(await domAttributes('radio', 'ein Krankenhaus', ['aria-posinset', 'aria-setsize']),
                   { 'aria-posinset': '1', 'aria-setsize': '9' });
  await press('Space');
  await waitFor('the first answer checked', async () => find(await axNodes(), 'radio', 'ein Krankenhaus').props.checked === 'true');
  await press('PageDown');
  await waitForFocus('radio', 'ein Auto auf dem Weg zu einem Krankenhaus');
  const moved = await axNodes();
  assert.equal(find(moved, 'radio', 'ein Krankenhaus').props.checked, 'false');
  assert.equal(find(moved, 'radio', 'ein Auto auf dem Weg zu einem Krankenhaus').props.checked, 'true');
  assert.deepEqual(await domAttributes('radio', 'ein Auto auf dem Weg zu einem Krankenhaus', ['aria-posinset', 'aria-setsize']),
                   { 'aria-posinset': '2', 'aria-setsize': '9' });

  // A reader's activation chooses an answer too.
  for (const answer of ['abends oder noch später', 'ich will das nicht verrahten', 'Schürze'])
    await activate('radio', answer);
  await press('Tab');
  await press('Tab');
  await press('Tab');
  await press('Tab');
  await waitForFocus('radio', 'ich bin gut drauf und will Spaß haben (= Lustig-Tüp)');
  await press('Space');
  await waitFor('the compute button enabled',
                async () => find(await axNodes(), 'button', 'Gruselomat berechnen').props.disabled === undefined);

  await press('Enter', 'Control');
  await waitFor('the console locks the tabs', async () => find(await axNodes(), 'tab', 'Seite 2').props.disabled);
  await waitFor('the console says its progress',
                async () => (await notices()).some((line) => /Merkuhr: empfange Daten/.test(line)), 10000);
  await waitForNotice('Fertig. Du kannst dir nun auf der nächsten Seite dein Gruselomat ansehen.', 120000);
  await waitForNotice(`Reiter „${Results}“ freigeschaltet.`);
  // The closing line is shown and raises an alert; the reader hears it once.
  assert.equal((await notices()).join(' ').split('Fertig.').length - 1, 1);
  checkNodes(await axNodes(), [
    { role: 'tab', name: Results, description: /^erledigt$/, props: { disabled: undefined } },
    { role: 'tab', name: 'Seite 2', props: { disabled: undefined } },
  ]);

  await activate('tab', Results);
  await waitForNotice('1. Woche');
  const week = withoutNotices(await axNodes());
  checkNodes(week, [
    { role: 'tab', name: Results, props: { selected: true } },
    { role: 'button', name: 'Vorherige Woche', count: 2, props: { disabled: true } },
    { role: 'button', name: 'Nächste Woche', count: 2, props: { disabled: undefined } },
    { role: 'StaticText', name: '1. Woche' },
  ]);
  // The texts are the items of a list, each named by its caption and its text and placed in
  // the week; their captions are no texts of their own, the pictures are named by them.
  const list = find(week, 'list', 'Texte der Woche');
  const items = list.children.map((id) => week.find((n) => n.id === id));
  assert.deepEqual(items.map((n) => n?.role), Array(Captions.length).fill('listitem'));
  for (const [i, caption] of Captions.entries()) {
    const item = items[i];
    assert.ok(item.name.startsWith(`${caption}: `) && item.name.length > caption.length + 20, `the item ${item.name}`);
    // Read in browse mode, the item says what its name says.
    assert.equal(textOf(week, item), item.name);
    assert.deepEqual(await domAttributes('listitem', item.name, ['aria-posinset', 'aria-setsize']),
                     { 'aria-posinset': String(i + 1), 'aria-setsize': String(Captions.length) });
    find(week, 'image', caption);
    assert.equal(week.filter((n) => n.name === caption && n.role !== 'image').length, 0, `only the picture named ${caption}`);
  }
  await press('ArrowLeft');
  await waitForNotice('Die 1. Woche ist die erste.');

  await press('ArrowRight');
  await waitForNotice('2. Woche');
  await waitFor('the week heading',
                async () => withoutNotices(await axNodes()).some((n) => n.role === 'StaticText' && n.name === '2. Woche'));
  await activate('button', 'Nächste Woche');
  await waitForNotice('3. Woche');
  await press('c', 'Control');
  await waitForNotice('3. Woche kopiert.');

  // The results' menu, opened by its key: its entries, and the focus moving through them.
  await press('F10', 'Shift');
  await waitForNotice('Menü geöffnet.');
  const menu = await axNodes();
  assert.ok(menu.some((node) => node.role === 'menu'), 'the menu in the tree');
  for (const entry of ['Woche kopieren', 'Woche als Bild speichern …', 'Horoskop als PDF speichern …', 'Horoskop drucken …'])
    assert.ok(menu.some((node) => node.role === 'menuitem' && node.name.startsWith(entry)), `the entry ${entry}`);
  await press('ArrowDown');
  await waitForFocus('menuitem', 'Woche kopieren');
  await press('Escape');
  await waitFor('the menu closed', async () => !(await axNodes()).some((node) => node.role === 'menu'));

  // A reader moves onto a text: the program's focus follows, a step of the week says the
  // focused text's new words, and Tab moves on to the next item.
  const item = async (caption) => (await axNodes()).find((n) => n.role === 'listitem' && n.name.startsWith(`${caption}: `));
  const money = (await item('Geld')).name;
  await program.page.evaluate((name) => {
    [...document.querySelectorAll('[role="listitem"]')].find((e) => e.getAttribute('aria-label') === name).focus();
  }, money);
  await waitForFocus('listitem', money);
  await press('ArrowRight');
  await waitForNotice('4. Woche. Geld: ');
  const said = (await notices()).find((line) => line.includes('4. Woche. Geld: '));
  const moneyNow = (await waitFor(`the item as "${said}" says it`, async () => {
    const now = await item('Geld');
    return said.includes(`4. Woche. ${now.name}`) && now;
  })).name;
  await waitForFocus('listitem', moneyNow);
  await press('Tab');
  await waitForFocus('listitem', (await item('Beruf')).name);
});
