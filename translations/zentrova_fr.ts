<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>zentrova::ClueListPageView</name>
    <message>
        <source>Clues</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::CrosswordDesignDialogView</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling the crossword...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filling the crossword: %1 s so far...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::CrosswordDesignGridWidget</name>
    <message>
        <source>Crossword grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::CrosswordFromListDialogView</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::CrosswordPatternBar</name>
    <message>
        <source>1&amp;5 × 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2&amp;1 × 21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotational (half turn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror (left to right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::CrosswordPreviewWidget</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::EditClueDialogView</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested clues</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::TreePropertyDialogView</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zentrova::WordSearchDesignDialogView</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
