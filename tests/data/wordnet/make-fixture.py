#!/usr/bin/env python3
# Writes the tiny WordNet of this folder: index and data files whose offsets agree.
licence = "  1 A tiny stand-in for WordNet's database, for the reader's tests.  \n"
# Per file: (word as written, gloss, the usage it exemplifies or None).
data = {
    'noun': [('run', 'a score in baseball made by a runner touching all four bases', None),
             ('tree', 'a tall perennial woody plant having a main trunk; "the tree grew tall"', None),
             ('Tree', 'English actor and producer (1853-1917)', None),
             ('slang', 'informal language', None),
             ('ass', 'slang for a rude word', 'slang'),
             ('ass', 'hoofed mammal of the horse family; "the asses brayed"', None)],
    'verb': [('run', 'move fast by using one\'s feet; "he ran to the store"', None),
             ('run', 'be a run in a stocking', None),
             ('tree', 'chase an animal up a tree', None)],
    'adj': [], 'adv': [],
}
tagged = {('noun', 'run'): 0, ('verb', 'run'): 2, ('noun', 'tree'): 1, ('verb', 'tree'): 0,
          ('noun', 'ass'): 2, ('noun', 'slang'): 1}
letter = {'noun': 'n', 'verb': 'v', 'adj': 'a', 'adv': 'r'}
for pos, senses in data.items():
    out, offsets = licence, {}
    for word, gloss, usage in senses:
        off = len(out.encode())
        offsets.setdefault(word.lower(), []).append(off)
        ptr = "000" if not usage else "001 ;u %08d n 0000" % offsets[usage][0]
        out += "%08d 03 %s 01 %s 0 %s | %s  \n" % (off, letter[pos], word, ptr, gloss)
    open('data.' + pos, 'w').write(out)
    index = licence
    for lemma in sorted(offsets):
        o = offsets[lemma]
        index += "%s %s %d 0 %d %d %s  \n" % (lemma, letter[pos], len(o), len(o), tagged[(pos, lemma)],
                                             ' '.join('%08d' % x for x in o))
    open('index.' + pos, 'w').write(index)
for name, text in [('noun.exc', ''), ('verb.exc', 'ran run\nrunning run\n'), ('adj.exc', ''), ('adv.exc', '')]:
    open(name, 'w').write(text)
