<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Zentrova</source>
        <translation>Über Zentrova</translation>
    </message>
    <message>
        <source>If you have any questions, or suggestions for improving this product, please contact us at:</source>
        <translation>Wenn Sie Fragen oder Vorschläge zur Verbesserung dieses Programms haben, schreiben Sie uns bitte an:</translation>
    </message>
</context>
<context>
    <name>AnswerList</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the line holds the control character %1, which a crossword cannot keep.</source>
        <translation>die Zeile enthält das Steuerzeichen %1, das ein Kreuzworträtsel nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>the answer %1 holds &quot;%2&quot;, which is not a letter.</source>
        <translation>die Antwort %1 enthält „%2“, und das ist kein Buchstabe.</translation>
    </message>
    <message>
        <source>there is no answer before the clue.</source>
        <translation>vor der Frage steht keine Antwort.</translation>
    </message>
    <message>
        <source>the answer %1 has %2 letters; a crossword holds at most %3.</source>
        <translation>die Antwort %1 hat %2 Buchstaben; ein Kreuzworträtsel fasst höchstens %3.</translation>
    </message>
    <message>
        <source>the answer %1 holds a tab, a &quot;:&quot; or a line end, which is not a letter.</source>
        <translation>die Antwort %1 enthält einen Tabulator, einen „:“ oder ein Zeilenende, und das ist kein Buchstabe.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>der Text ist nicht in UTF-8.</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is already on line %2.</source>
        <translation>die Antwort „%1“ steht schon in Zeile %2.</translation>
    </message>
    <message>
        <source>The list holds no answers.</source>
        <translation>Die Liste enthält keine Antworten.</translation>
    </message>
    <message>
        <source>a quoted field has no closing quote.</source>
        <translation>einem Feld in Anführungszeichen fehlt das schließende Anführungszeichen.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>--count must be a whole number from 1 to %1 (each puzzle takes a page and four solutions another; a document holds at most %2 pages)</source>
        <translation>--count muss eine ganze Zahl von 1 bis %1 sein (jedes Rätsel braucht eine Seite und je vier Lösungen eine weitere; ein Dokument hat höchstens %2 Seiten)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>give the word list and the output file</source>
        <translation>geben Sie die Wortliste und die Ausgabedatei an</translation>
    </message>
    <message>
        <source>Usage: zentrova %1 WORDS OUT [options]
</source>
        <translation>Aufruf: zentrova %1 WORDS OUT [Optionen]
</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>Startwert %1</translation>
    </message>
    <message>
        <source>the word list %1 could not be read: %2</source>
        <translation>die Wortliste %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the word list %1: %2</source>
        <translation>die Wortliste %1: %2</translation>
    </message>
    <message>
        <source>the PDF could not be written to %1.
%2</source>
        <translation>die PDF-Datei %1 konnte nicht geschrieben werden.
%2</translation>
    </message>
</context>
<context>
    <name>BatchCrossword</name>
    <message>
        <source>  --crossword WORDS OUT [--count N] [--seed N] [--blocks] [--title TEXT]
                     lay out crosswords from WORDS, a UTF-8 text (one answer a line,
                     then a tab or &apos;:&apos; and its clue) or CSV file (answer, clue): each
                     crossword with its clue lists on its own page (two when they
                     need), the solutions on the pages after them; 800 at most. OUT
                     is a document (.zvd), a PDF (.pdf) or, for one crossword, an
                     .ipuz puzzle. --blocks makes the empty squares black; without
                     it only the answers&apos; squares show. --title prints TEXT over each
                     crossword. Seed from the clock (the same
                     seed gives the same crosswords). Exits 3 when an answer found no
                     place (named), 1 on a bad list.
</source>
        <translation>  --crossword WORDS OUT [--count N] [--seed N] [--blocks] [--title TEXT]
                     Kreuzworträtsel aus WORDS anlegen, einer UTF-8-Textdatei
                     (eine Antwort je Zeile, dann ein Tabulator oder &apos;:&apos; und
                     ihre Frage) oder CSV-Datei (Antwort, Frage): jedes
                     Kreuzworträtsel mit seinen Fragenlisten auf einer eigenen
                     Seite (zwei, wenn nötig), die Lösungen auf den Seiten
                     danach; höchstens 800. OUT ist ein Dokument (.zvd), eine
                     PDF-Datei (.pdf) oder, bei einem einzigen Kreuzworträtsel,
                     ein .ipuz-Rätsel. --blocks macht die leeren Felder schwarz;
                     ohne diese Option erscheinen nur die Felder der Antworten.
                     --title druckt TEXT über jedes Kreuzworträtsel. Startwert
                     aus der Uhrzeit (derselbe Startwert ergibt dieselben
                     Kreuzworträtsel). Endet mit 3, wenn eine Antwort keinen
                     Platz fand (sie wird genannt), mit 1 bei einer fehlerhaften
                     Liste.
</translation>
    </message>
    <message>
        <source>--title needs a text to print over the crossword</source>
        <translation>--title braucht einen Text, der über dem Kreuzworträtsel gedruckt wird</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .zvd, .pdf or .ipuz</source>
        <translation>%1: Der Name der Ausgabedatei muss auf .zvd, .pdf oder .ipuz enden</translation>
    </message>
    <message>
        <source>an .ipuz file holds one crossword: leave out --count</source>
        <translation>eine .ipuz-Datei enthält ein einziges Kreuzworträtsel: lassen Sie --count weg</translation>
    </message>
    <message>
        <source>%1 of %2 crosswords laid out</source>
        <translation>%1 von %2 Kreuzworträtseln angelegt</translation>
    </message>
    <message>
        <source>the %1 crosswords of %2 and their solutions need more than the %3 pages a document holds (their clue lists take pages of their own): ask for fewer with --count</source>
        <translation>die %1 Kreuzworträtsel aus %2 und ihre Lösungen brauchen mehr als die %3 Seiten, die ein Dokument fasst (ihre Fragenlisten belegen eigene Seiten): verlangen Sie mit --count weniger</translation>
    </message>
    <message>
        <source>crossword %1: %2</source>
        <translation>Kreuzworträtsel %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchWordSearch</name>
    <message>
        <source>  --wordsearch WORDS OUT [--size N] [--difficulty easy|medium|hard] [--lower]
                     [--count N] [--seed N]
                     make word searches from the word list WORDS (one word a line,
                     UTF-8, &apos;#&apos; starts a comment): each puzzle on its own page with
                     its word list, the solutions on the pages after them. OUT is a
                     document (.zvd) or a PDF (.pdf). Grid N x N (default 15),
                     difficulty medium, 1 puzzle (800 at most), seed from the clock
                     (the same seed gives the same puzzles). Exits 3 when a word
                     found no place.
</source>
        <translation>  --wordsearch WORDS OUT [--size N] [--difficulty easy|medium|hard] [--lower]
                     [--count N] [--seed N]
                     Suchsel aus der Wortliste WORDS erzeugen (ein Wort je
                     Zeile, UTF-8, &apos;#&apos; leitet einen Kommentar ein): jedes Rätsel
                     auf einer eigenen Seite mit seiner Wortliste, die Lösungen
                     auf den Seiten danach. OUT ist ein Dokument (.zvd) oder
                     eine PDF-Datei (.pdf). Gitter N x N (Vorgabe 15),
                     Schwierigkeit medium, 1 Rätsel (höchstens 800), Startwert
                     aus der Uhrzeit (derselbe Startwert ergibt dieselben
                     Rätsel). Endet mit 3, wenn ein Wort keinen Platz fand.
</translation>
    </message>
    <message>
        <source>--difficulty must be easy, medium or hard</source>
        <translation>--difficulty muss easy, medium oder hard sein</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .zvd or .pdf</source>
        <translation>%1: Der Name der Ausgabedatei muss auf .zvd oder .pdf enden</translation>
    </message>
    <message>
        <source>%1 of %2 puzzles laid out</source>
        <translation>%1 von %2 Rätseln angelegt</translation>
    </message>
    <message>
        <source>puzzle %1: no place was found for %2</source>
        <translation>Rätsel %1: Für %2 wurde kein Platz gefunden</translation>
    </message>
</context>
<context>
    <name>CFillPage</name>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Hintergrund füllen</translation>
    </message>
    <message>
        <source>Fill &amp;Color...</source>
        <translation>Füll&amp;farbe...</translation>
    </message>
    <message>
        <source>Check this box for a solid color. Leave it unchecked for no fill.</source>
        <translation>Kreuzen Sie dieses Feld für eine einfarbige Füllung an. Ohne Haken bleibt der Hintergrund leer.</translation>
    </message>
    <message>
        <source>Select the fill color</source>
        <translation>Wählen Sie die Füllfarbe</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar: &quot;150%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, shown where toolbars are listed.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Lösungen angezeigt</translation>
    </message>
    <message>
        <source>%1 - Zentrova</source>
        <translation>%1 - Zentrova</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The interface will be in the chosen language when Zentrova starts again.</source>
        <translation>Die Oberfläche erscheint in der gewählten Sprache, wenn Sie Zentrova neu starten.</translation>
    </message>
    <message>
        <source>An object picture&apos;s name must end in .svg or .png: %1</source>
        <translation>Der Name eines Objektbildes muss auf .svg oder .png enden: %1</translation>
    </message>
    <message>
        <source>The object picture %1 could not be written.
%2</source>
        <translation>Das Objektbild %1 konnte nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>The object picture %1 could not be updated; it was left as it was.
%2</source>
        <translation>Das Objektbild %1 konnte nicht aktualisiert werden; es bleibt unverändert.
%2</translation>
    </message>
    <message>
        <source>A copy cannot replace the object picture itself: %1</source>
        <translation>Eine Kopie kann nicht das Objektbild selbst ersetzen: %1</translation>
    </message>
</context>
<context>
    <name>CZentrovaApp</name>
    <message>
        <source>There is no printer named %1.</source>
        <translation>Es gibt keinen Drucker namens %1.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
</context>
<context>
    <name>CZentrovaDoc</name>
    <message>
        <source>Nothing was added: a document holds at most %1 items, and this one is full.</source>
        <translation>Nichts wurde hinzugefügt: Ein Dokument fasst höchstens %1 Objekte, und dieses ist voll.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.
%2</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>The picture %1 does not contain a Zentrova document.</source>
        <translation>Das Bild %1 enthält kein Zentrova-Dokument.</translation>
    </message>
    <message>
        <source>The document could not be saved as %1.
%2</source>
        <translation>Das Dokument konnte nicht als %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>This is not a valid Zentrova file</source>
        <translation>Dies ist keine gültige Zentrova-Datei</translation>
    </message>
</context>
<context>
    <name>ClueListPage</name>
    <message>
        <source>%1 Down   %2 (%3)</source>
        <translation>%1 senkrecht  %2 (%3)</translation>
    </message>
    <message>
        <source>%1 Across %2 (%3)</source>
        <translation>%1 waagerecht %2 (%3)</translation>
    </message>
    <message>
        <source>%1 Down   %2 (%3) = %4</source>
        <translation>%1 senkrecht  %2 (%3) = %4</translation>
    </message>
    <message>
        <source>%1 Across %2 (%3) = %4</source>
        <translation>%1 waagerecht %2 (%3) = %4</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
</context>
<context>
    <name>ClueListPageView</name>
    <message>
        <source>Clues</source>
        <translation>Fragen</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Select, move and resize items</source>
        <translation>Objekte markieren, verschieben und in der Größe ändern</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Ein neues Dokument anlegen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Das aktive Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Das aktive Dokument drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Se&amp;itenansicht</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Ganze Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucke&amp;r einrichten...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Das Programm beenden; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Die letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Die Markierung ausschneiden und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Die Markierung kopieren und in die Zwischenablage legen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Image</source>
        <translation>Als B&amp;ild kopieren</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Als Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Als Bild kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Select every item on the page</source>
        <translation>Alle Objekte der Seite markieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Select Puzzle &amp;Group</source>
        <translation>Rätselgr&amp;uppe markieren</translation>
    </message>
    <message>
        <source>Select the puzzle with its grid, lists and answers</source>
        <translation>Das Rätsel mit Gitter, Listen und Lösung markieren</translation>
    </message>
    <message>
        <source>Select Puzzle Group</source>
        <translation>Rätselgruppe markieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Erase the selection</source>
        <translation>Die Markierung löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>Edit content</source>
        <translation>Den Inhalt bearbeiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>Eigens&amp;chaften...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>De&amp;sign...</source>
        <translation>En&amp;twerfen...</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwerfen</translation>
    </message>
    <message>
        <source>&amp;Recalc</source>
        <translation>&amp;Neu berechnen</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Toggle Status Bar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>&amp;1:1</source>
        <translation>&amp;1:1</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit &amp;Page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>&amp;Lösung anzeigen</translation>
    </message>
    <message>
        <source>Show the solution in the puzzle grid</source>
        <translation>Die Lösung im Rätselgitter anzeigen</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Lösung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>Sp&amp;rache...</translation>
    </message>
    <message>
        <source>Choose the language of menus, dialogs and messages</source>
        <translation>Die Sprache der Menüs, Dialoge und Meldungen wählen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>Eine Ebene nach &amp;vorne</translation>
    </message>
    <message>
        <source>Move selected element forward one</source>
        <translation>Das markierte Objekt eine Ebene nach vorne bringen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>B&amp;ack</source>
        <translation>Eine Ebene nach &amp;hinten</translation>
    </message>
    <message>
        <source>Move selected element back one</source>
        <translation>Das markierte Objekt eine Ebene nach hinten bringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>To &amp;Front</source>
        <translation>In den Vor&amp;dergrund</translation>
    </message>
    <message>
        <source>Move selected element to front</source>
        <translation>Das markierte Objekt in den Vordergrund bringen</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>To &amp;Back</source>
        <translation>In den Hinter&amp;grund</translation>
    </message>
    <message>
        <source>Move selected element to back</source>
        <translation>Das markierte Objekt in den Hintergrund bringen</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>&amp;Seite einrichten...</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>&amp;Grid Settings...</source>
        <translation>&amp;Rastereinstellungen...</translation>
    </message>
    <message>
        <source>Grid settings</source>
        <translation>Rastereinstellungen</translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Rastereinstellungen</translation>
    </message>
    <message>
        <source>&amp;Units of measure...</source>
        <translation>&amp;Maßeinheiten...</translation>
    </message>
    <message>
        <source>Set units of measure</source>
        <translation>Maßeinheiten festlegen</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Aus &amp;Datei...</translation>
    </message>
    <message>
        <source>Add a puzzle from an ipuz or .puz file</source>
        <translation>Ein Rätsel aus einer ipuz- oder .puz-Datei hinzufügen</translation>
    </message>
    <message>
        <source>Insert From File</source>
        <translation>Aus Datei einfügen</translation>
    </message>
    <message>
        <source>Select Objects</source>
        <translation>Objekte auswählen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Displays the help file</source>
        <translation>Das Handbuch anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Zentrova...</source>
        <translation>&amp;Über Zentrova...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>&amp;Assistenten</translation>
    </message>
    <message>
        <source>Show Wizards at startup</source>
        <translation>Assistenten beim Start anzeigen</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Assistenten</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Write the changes into the object picture</source>
        <translation>Die Änderungen in das Objektbild schreiben</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Save Copy &amp;As...</source>
        <translation>&amp;Kopie speichern unter...</translation>
    </message>
    <message>
        <source>Save a copy of the document as a Zentrova file</source>
        <translation>Eine Kopie des Dokuments als Zentrova-Datei speichern</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>New &amp;Crossword</source>
        <translation>Neues &amp;Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Add New Crossword</source>
        <translation>Ein neues Kreuzworträtsel einfügen</translation>
    </message>
    <message>
        <source>New Crossword</source>
        <translation>Neues Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Crossword from Word &amp;List...</source>
        <translation>Kreuzworträtsel aus &amp;Wortliste...</translation>
    </message>
    <message>
        <source>Lay out a crossword from a list of answers and clues</source>
        <translation>Ein Kreuzworträtsel aus einer Liste von Antworten und Fragen anlegen</translation>
    </message>
    <message>
        <source>Crossword from Word List</source>
        <translation>Kreuzworträtsel aus Wortliste</translation>
    </message>
    <message>
        <source>Click on the page where the crossword should go</source>
        <translation>Klicken Sie auf die Stelle der Seite, an der das Kreuzworträtsel stehen soll</translation>
    </message>
    <message>
        <source>Click on the page where the pasted items should go</source>
        <translation>Klicken Sie auf die Stelle der Seite, an der die eingefügten Objekte stehen sollen</translation>
    </message>
    <message>
        <source>Click on the page where the new items should go</source>
        <translation>Klicken Sie auf die Stelle der Seite, an der die neuen Objekte stehen sollen</translation>
    </message>
    <message>
        <source>New &amp;Text Box</source>
        <translation>Neues &amp;Textfeld</translation>
    </message>
    <message>
        <source>Add New Text Box</source>
        <translation>Ein neues Textfeld einfügen</translation>
    </message>
    <message>
        <source>New Text Box</source>
        <translation>Neues Textfeld</translation>
    </message>
    <message>
        <source>New &amp;WordSearch</source>
        <translation>Neues &amp;Suchsel</translation>
    </message>
    <message>
        <source>Add New WordSearch</source>
        <translation>Ein neues Suchsel einfügen</translation>
    </message>
    <message>
        <source>New WordSearch</source>
        <translation>Neues Suchsel</translation>
    </message>
</context>
<context>
    <name>CompoundFile</name>
    <message>
        <source>The file could not be created.</source>
        <translation>Die Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The document could not be written.</source>
        <translation>Das Dokument konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>CrosswordDesignDialog</name>
    <message>
        <source>%1 Down</source>
        <translation>%1 senkrecht</translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 waagerecht</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>Spalte %1, Zeile %2 (%3)</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1.</source>
        <translation>Sich kreuzende Antworten setzen verschiedene Buchstaben in %1.</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1 squares: %2.</source>
        <translation>Sich kreuzende Antworten setzen verschiedene Buchstaben in %1 Felder: %2.</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1 squares: %2; and %3 more.</source>
        <translation>Sich kreuzende Antworten setzen verschiedene Buchstaben in %1 Felder: %2 und %3 weitere.</translation>
    </message>
    <message>
        <source>%1 Keep the design with these answers? Squares whose letters differ print red.</source>
        <translation>%1 Möchten Sie den Entwurf mit diesen Antworten behalten? Felder mit abweichenden Buchstaben werden rot gedruckt.</translation>
    </message>
    <message>
        <source>Design Crossword Puzzle</source>
        <translation>Kreuzworträtsel entwerfen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Drag from an empty square to draw a word. Shift+drag from a letter to start a word that crosses it. Right-click a square to cut it from the shape. Double-click a word to give it a clue.</source>
        <translation>Ziehen Sie von einem leeren Feld aus, um ein Wort einzuzeichnen. Ziehen Sie mit Umschalt von einem Buchstaben aus, um ein Wort zu beginnen, das ihn kreuzt. Klicken Sie mit der rechten Maustaste auf ein Feld, um es aus der Form zu entfernen. Doppelklicken Sie auf ein Wort, um ihm eine Frage zu geben.</translation>
    </message>
    <message>
        <source>Click a square or press Space to place or remove a block; its partner under the symmetry follows. The arrows move between squares; Edit gives the selected word its clue.</source>
        <translation>Klicken Sie auf ein Feld oder drücken Sie die Leertaste, um ein schwarzes Feld zu setzen oder zu entfernen; sein symmetrisches Gegenstück folgt. Mit den Pfeiltasten wechseln Sie zwischen den Feldern; Bearbeiten gibt dem markierten Wort seine Frage.</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Schwarze Felder</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>S&amp;ymmetrie:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;New Grid</source>
        <translation>&amp;Neues Gitter</translation>
    </message>
    <message>
        <source>L&amp;ist...</source>
        <translation>L&amp;iste...</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Fill &amp;Again</source>
        <translation>&amp;Erneut füllen</translation>
    </message>
    <message>
        <source>Clea&amp;r Fill</source>
        <translation>Füllung &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Wortliste:</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>&amp;Mindestwertung:</translation>
    </message>
    <message>
        <source>Every filled word scores at least this, from 0 to 100: higher asks for commoner words</source>
        <translation>Jedes eingefüllte Wort hat mindestens diese Wertung, von 0 bis 100: Je höher, desto gebräuchlichere Wörter</translation>
    </message>
    <message>
        <source>No word list is installed: choose a file of words, one word a line</source>
        <translation>Es ist keine Wortliste installiert: Wählen Sie eine Datei mit Wörtern, ein Wort je Zeile</translation>
    </message>
</context>
<context>
    <name>CrosswordDesignDialogView</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Filling the crossword...</source>
        <translation>Das Kreuzworträtsel wird gefüllt …</translation>
    </message>
    <message>
        <source>Filling the crossword: %1 s so far...</source>
        <translation>Das Kreuzworträtsel wird gefüllt: bisher %1 s …</translation>
    </message>
    <message>
        <source>Other File...</source>
        <translation>Andere Datei...</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
</context>
<context>
    <name>CrosswordDesignGridWidget</name>
    <message>
        <source>Crossword grid</source>
        <translation>Kreuzworträtselgitter</translation>
    </message>
</context>
<context>
    <name>CrosswordFill</name>
    <message>
        <source>slot %1 Down</source>
        <translation>%1 senkrecht</translation>
    </message>
    <message>
        <source>slot %1 Across</source>
        <translation>%1 waagerecht</translation>
    </message>
    <message>
        <source>the down word at column %1, row %2</source>
        <translation>das senkrechte Wort in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>the across word at column %1, row %2</source>
        <translation>das waagerechte Wort in Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>%1 and %2 have different letters where they cross</source>
        <translation>%1 und %2 haben an ihrer Kreuzung verschiedene Buchstaben</translation>
    </message>
    <message>
        <source>Nothing to fill: the crossword has no words</source>
        <translation>Nichts zu füllen: Das Kreuzworträtsel hat keine Wörter</translation>
    </message>
    <message>
        <source>Nothing to fill: every word already has its answer</source>
        <translation>Nichts zu füllen: Jedes Wort hat schon seine Antwort</translation>
    </message>
    <message>
        <source>The word list has no words</source>
        <translation>Die Wortliste enthält keine Wörter</translation>
    </message>
    <message>
        <source>The time limit must be more than 0 s</source>
        <translation>Die Zeitgrenze muss größer als 0 s sein</translation>
    </message>
    <message>
        <source>The minimum score must be a whole number from 0 to %1</source>
        <translation>Die Mindestwertung muss eine ganze Zahl von 0 bis %1 sein</translation>
    </message>
    <message>
        <source>The word list has no word of %1 letters, which %2 needs</source>
        <translation>Die Wortliste enthält kein Wort mit %1 Buchstaben, wie %2 es braucht</translation>
    </message>
    <message>
        <source>The word list has only %1 word of %2 letters, too few for the %3 slots of %2 letters</source>
        <translation>Die Wortliste enthält nur %1 Wort mit %2 Buchstaben, zu wenige für die %3 Einträge mit %2 Buchstaben</translation>
    </message>
    <message>
        <source>The word list has only %1 words of %2 letters, too few for the %3 slots of %2 letters</source>
        <translation>Die Wortliste enthält nur %1 Wörter mit %2 Buchstaben, zu wenige für die %3 Einträge mit %2 Buchstaben</translation>
    </message>
    <message>
        <source>No fill exists: %1</source>
        <translation>Keine Füllung möglich: %1</translation>
    </message>
    <message>
        <source>No fill exists: %1 can take no word from the list scored %2 or more</source>
        <translation>Keine Füllung möglich: In %1 passt kein Wort der Liste mit einer Wertung von %2 oder mehr</translation>
    </message>
    <message>
        <source>No fill exists: %1 can take no word from the list</source>
        <translation>Keine Füllung möglich: In %1 passt kein Wort der Liste</translation>
    </message>
    <message>
        <source>No fill exists: no words of the list scored %1 or more agree at every crossing</source>
        <translation>Keine Füllung möglich: Keine Wörter der Liste mit einer Wertung von %1 oder mehr passen an allen Kreuzungen zusammen</translation>
    </message>
    <message>
        <source>No fill exists: no words of the list agree at every crossing</source>
        <translation>Keine Füllung möglich: Keine Wörter der Liste passen an allen Kreuzungen zusammen</translation>
    </message>
    <message>
        <source>No fill found in %1 s</source>
        <translation>In %1 s wurde keine Füllung gefunden</translation>
    </message>
    <message>
        <source>The fill was cancelled</source>
        <translation>Das Füllen wurde abgebrochen</translation>
    </message>
    <message>
        <source>Average score %1; weakest %2: %3 and %4 more</source>
        <translation>Durchschnittliche Wertung %1; schwächste %2: %3 und %4 weitere</translation>
    </message>
    <message>
        <source>Average score %1; weakest %2: %3</source>
        <translation>Durchschnittliche Wertung %1; schwächste %2: %3</translation>
    </message>
</context>
<context>
    <name>CrosswordFromList</name>
    <message>
        <source>&quot;%1&quot; (line %2)</source>
        <translation>„%1“ (Zeile %2)</translation>
    </message>
    <message>
        <source>This answer could not be connected to the others: %1.</source>
        <translation>Diese Antwort ließ sich nicht mit den anderen verbinden: %1.</translation>
    </message>
    <message>
        <source>These answers could not be connected to the others: %1.</source>
        <translation>Diese Antworten ließen sich nicht mit den anderen verbinden: %1.</translation>
    </message>
    <message>
        <source>This answer was left out because the grid would pass the %1 × %1 limit: %2.</source>
        <translation>Diese Antwort wurde weggelassen, weil das Gitter sonst die Grenze von %1 × %1 überschreiten würde: %2.</translation>
    </message>
    <message>
        <source>These answers were left out because the grid would pass the %1 × %1 limit: %2.</source>
        <translation>Diese Antworten wurden weggelassen, weil das Gitter sonst die Grenze von %1 × %1 überschreiten würde: %2.</translation>
    </message>
</context>
<context>
    <name>CrosswordFromListDialog</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Crossword from Word List</source>
        <translation>Kreuzworträtsel aus Wortliste</translation>
    </message>
    <message>
        <source>&amp;Answers and clues, one a line (answer, then a tab or &quot;:&quot;, then the clue):</source>
        <translation>&amp;Antworten und Fragen, eine je Zeile (Antwort, dann Tabulator oder &quot;:&quot;, dann die Frage):</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Shuffle</source>
        <translation>&amp;Neu mischen</translation>
    </message>
    <message>
        <source>Empty squares as black &amp;blocks</source>
        <translation>Leere Felder als &amp;schwarze Felder</translation>
    </message>
    <message>
        <source>&amp;Title over the crossword (none when empty):</source>
        <translation>&amp;Titel über dem Kreuzworträtsel (leer: kein Titel):</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.csv);;All files (*)</source>
        <translation>Wortlisten (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CrosswordFromListDialogView</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Wortliste öffnen</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>CrosswordPatternBar</name>
    <message>
        <source>1&amp;5 × 15</source>
        <translation>1&amp;5 × 15</translation>
    </message>
    <message>
        <source>2&amp;1 × 21</source>
        <translation>2&amp;1 × 21</translation>
    </message>
    <message>
        <source>Rotational (half turn)</source>
        <translation>Punktsymmetrisch (halbe Drehung)</translation>
    </message>
    <message>
        <source>Mirror (left to right)</source>
        <translation>Spiegelbildlich (links und rechts)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>by</source>
        <translation>×</translation>
    </message>
</context>
<context>
    <name>CrosswordStylePages</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>No program to open PDF files is installed. Install a PDF viewer from your distribution; the manual is the file %1.</source>
        <translation>Es ist kein Programm zum Öffnen von PDF-Dateien installiert. Installieren Sie einen PDF-Betrachter aus Ihrer Distribution; das Handbuch ist die Datei %1.</translation>
    </message>
    <message>
        <source>No program to open files with is installed (xdg-open, from the package xdg-utils). Install it; the manual is the file %1.</source>
        <translation>Es ist kein Programm zum Öffnen von Dateien installiert (xdg-open aus dem Paket xdg-utils). Installieren Sie es; das Handbuch ist die Datei %1.</translation>
    </message>
    <message>
        <source>Could not open the help file. Please re-install the program, or contact the vendor</source>
        <translation>Das Handbuch konnte nicht geöffnet werden. Bitte installieren Sie das Programm neu oder wenden Sie sich an den Hersteller</translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message>
        <source>Nothing was pasted: the clipboard holds no items of a Zentrova document.</source>
        <translation>Nichts wurde eingefügt: Die Zwischenablage enthält keine Objekte eines Zentrova-Dokuments.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds one item and this document has no room for it (a document holds at most %1 items).</source>
        <translation>Nichts wurde eingefügt: Die Zwischenablage enthält ein Objekt, und in diesem Dokument ist kein Platz dafür (ein Dokument fasst höchstens %1 Objekte).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds %1 items and this document has room for %2 more (a document holds at most %3 items).</source>
        <translation>Nichts wurde eingefügt: Die Zwischenablage enthält %1 Objekte, und in diesem Dokument ist nur noch Platz für %2 (ein Dokument fasst höchstens %3 Objekte).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds an item of a kind this program does not know (&quot;%1&quot;).</source>
        <translation>Nichts wurde eingefügt: Die Zwischenablage enthält ein Objekt einer Art, die dieses Programm nicht kennt („%1“).</translation>
    </message>
</context>
<context>
    <name>EditClueDialog</name>
    <message>
        <source>Edit Clue %1 Down, %2 Letters</source>
        <translation>Frage %1 senkrecht bearbeiten, %2 Buchstaben</translation>
    </message>
    <message>
        <source>Edit Clue %1 Across, %2 Letters</source>
        <translation>Frage %1 waagerecht bearbeiten, %2 Buchstaben</translation>
    </message>
    <message>
        <source>Suggested clues come with the whole answer</source>
        <translation>Vorschläge für Fragen gibt es, sobald die Antwort vollständig ist</translation>
    </message>
    <message>
        <source>WordNet has no definition of %1 to suggest</source>
        <translation>WordNet hat keine Definition von %1 als Vorschlag</translation>
    </message>
    <message>
        <source>&amp;Clue:</source>
        <translation>&amp;Frage:</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Vorschläge:</translation>
    </message>
    <message>
        <source>Your answer has the wrong number of letters</source>
        <translation>Ihre Antwort hat nicht die richtige Anzahl Buchstaben</translation>
    </message>
    <message>
        <source>Edit Clue</source>
        <translation>Frage bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditClueDialogView</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Suggested clues</source>
        <translation>Vorgeschlagene Fragen</translation>
    </message>
</context>
<context>
    <name>ExcludedWords</name>
    <message>
        <source>Cannot read the excluded words %1: %2</source>
        <translation>Die ausgeschlossenen Wörter %1 können nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Erweiterte Metadateien (*.emf)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG Images (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>ipuz Puzzles (*.ipuz)</source>
        <translation>ipuz-Rätsel (*.ipuz)</translation>
    </message>
    <message>
        <source>PUZ Crosswords (*.puz)</source>
        <translation>PUZ-Kreuzworträtsel (*.puz)</translation>
    </message>
    <message>
        <source>Web Pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures, SVG (*.svg)</source>
        <translation>Zentrova-Objektbilder, SVG (*.svg)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures, PNG (*.png)</source>
        <translation>Zentrova-Objektbilder, PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FieldExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Insert From File</source>
        <translation>Aus Datei einfügen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The title of the dialog asking where a new object picture goes.</extracomment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Zentrova Files (*.zvd)</source>
        <translation>Zentrova-Dateien (*.zvd)</translation>
    </message>
    <message>
        <source>Puzzle Files (*.ipuz *.puz)</source>
        <translation>Rätseldateien (*.ipuz *.puz)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures (*.svg *.png)</source>
        <translation>Zentrova-Objektbilder (*.svg *.png)</translation>
    </message>
    <message>
        <source>Zentrova Files (*.zvd *.xml)</source>
        <translation>Zentrova-Dateien (*.zvd *.xml)</translation>
    </message>
</context>
<context>
    <name>FileSeries</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FillCrosswords</name>
    <message>
        <source>Crossword %1: %2</source>
        <translation>Kreuzworträtsel %1: %2</translation>
    </message>
    <message>
        <source>The document holds no crossword to fill</source>
        <translation>Das Dokument enthält kein Kreuzworträtsel zum Füllen</translation>
    </message>
    <message>
        <source>Nothing to fill: every word of every crossword already has its answer</source>
        <translation>Nichts zu füllen: Jedes Wort jedes Kreuzworträtsels hat schon seine Antwort</translation>
    </message>
</context>
<context>
    <name>HeadlessCommands</name>
    <message>
        <source>Usage: zentrova [FILE]
       zentrova --convert IN OUT [--puzzle N]
       zentrova --export OUT IN [--puzzle N] [--dpi N] [--solution | --no-solution]
       zentrova --export-object OUT IN
       zentrova --thumbnail IN OUT SIZE
       zentrova /Embedding [PICTURE]
       zentrova --print FILE
       zentrova --print-to PRINTER FILE
       zentrova --wordsearch WORDS OUT [options]
       zentrova --crossword WORDS OUT [options]
       zentrova --fill IN OUT [options]
       zentrova --help
</source>
        <translation>Aufruf: zentrova [FILE]
        zentrova --convert IN OUT [--puzzle N]
        zentrova --export OUT IN [--puzzle N] [--dpi N]
                 [--solution | --no-solution]
        zentrova --export-object OUT IN
        zentrova --thumbnail IN OUT SIZE
        zentrova /Embedding [PICTURE]
        zentrova --print FILE
        zentrova --print-to PRINTER FILE
        zentrova --wordsearch WORDS OUT [Optionen]
        zentrova --crossword WORDS OUT [Optionen]
        zentrova --fill IN OUT [Optionen]
        zentrova --help
</translation>
    </message>
    <message>
        <source>  FILE               open a document in the window
</source>
        <translation>  FILE               ein Dokument im Fenster öffnen
</translation>
    </message>
    <message>
        <source>  --print FILE       print every page of FILE on the default printer
</source>
        <translation>  --print FILE       jede Seite von FILE auf dem Standarddrucker drucken
</translation>
    </message>
    <message>
        <source>  --print-to PRINTER FILE
                     print every page of FILE on the printer named PRINTER
</source>
        <translation>  --print-to PRINTER FILE
                     jede Seite von FILE auf dem Drucker namens PRINTER drucken
</translation>
    </message>
    <message>
        <source>  --convert IN OUT   read the document IN (a .zvd file or its XML text, an object
                     picture, or a puzzle in .ipuz or .puz) and write OUT: the XML text
                     when OUT ends in .xml, the puzzle when it ends in .ipuz or .puz,
                     a .zvd file otherwise
</source>
        <translation>  --convert IN OUT   das Dokument IN lesen (eine .zvd-Datei oder ihren XML-Text,
                     ein Objektbild oder ein Rätsel in .ipuz oder .puz) und OUT
                     schreiben: den XML-Text, wenn OUT auf .xml endet, das
                     Rätsel, wenn OUT auf .ipuz oder .puz endet, sonst eine
                     .zvd-Datei
</translation>
    </message>
    <message>
        <source>  --export OUT IN    write the document IN as OUT, in the format its extension names:
                     .bmp or .emf (the first page), .png or .svg (every page, as
                     OUT-1.png, OUT-2.png, ... when there are several), .pdf (every
                     page), .ipuz or .puz (a puzzle), .html (a web page on which
                     pupils solve the puzzles)
</source>
        <translation>  --export OUT IN    das Dokument IN als OUT schreiben, im Format, das seine
                     Dateiendung nennt: .bmp oder .emf (die erste Seite), .png
                     oder .svg (jede Seite, bei mehreren als OUT-1.png,
                     OUT-2.png, ...), .pdf (jede Seite), .ipuz oder .puz (ein
                     Rätsel), .html (eine Webseite, auf der Schülerinnen und
                     Schüler die Rätsel lösen)
</translation>
    </message>
    <message>
        <source>  --puzzle N         the N-th crossword or word search of the document, in list
                     order, for .ipuz and .puz (default 1) and .html (default all)
</source>
        <translation>  --puzzle N         das N-te Kreuzworträtsel oder Suchsel des Dokuments, in der
                     Reihenfolge der Liste, für .ipuz und .puz (Vorgabe 1) und
                     .html (Vorgabe: alle)
</translation>
    </message>
    <message>
        <source>  --dpi N            pixels per inch of PNG pages (default 96)
</source>
        <translation>  --dpi N            Pixel pro Zoll der PNG-Seiten (Vorgabe 96)
</translation>
    </message>
    <message>
        <source>  --solution, --no-solution
                     draw puzzles with or without their solution; without either, the
                     preference &quot;Show Solution&quot; decides, as in the window
</source>
        <translation>  --solution, --no-solution
                     Rätsel mit oder ohne ihre Lösung zeichnen; ohne beide
                     Optionen entscheidet die Einstellung „Lösung anzeigen“, wie
                     im Fenster
</translation>
    </message>
    <message>
        <source>  --export-object OUT IN
                     write the whole document IN as an object picture OUT (.svg or .png)
                     that carries the document: opening OUT restores IN
</source>
        <translation>  --export-object OUT IN
                     das ganze Dokument IN als Objektbild OUT (.svg oder .png)
                     schreiben, das das Dokument in sich trägt: Wer OUT öffnet,
                     erhält IN zurück
</translation>
    </message>
    <message>
        <source>  --thumbnail IN OUT SIZE
                     write the first page of IN as a PNG of at most SIZE pixels a side
</source>
        <translation>  --thumbnail IN OUT SIZE
                     die erste Seite von IN als PNG-Bild von höchstens SIZE
                     Pixeln Kantenlänge schreiben
</translation>
    </message>
    <message>
        <source>  /Embedding [PICTURE], /Automation [PICTURE]
                     edit the object picture PICTURE (a new object when it does not exist)
</source>
        <translation>  /Embedding [PICTURE], /Automation [PICTURE]
                     das Objektbild PICTURE bearbeiten (ein neues Objekt, wenn
                     es noch nicht existiert)
</translation>
    </message>
    <message>
        <source>Options may stand anywhere on the line; -- ends them.
</source>
        <translation>Optionen dürfen überall in der Zeile stehen; -- beendet sie.
</translation>
    </message>
    <message>
        <source>  --help             show this text
</source>
        <translation>  --help             diesen Text anzeigen
</translation>
    </message>
    <message>
        <source>--solution and --no-solution exclude each other</source>
        <translation>--solution und --no-solution schließen einander aus</translation>
    </message>
    <message>
        <source>--puzzle needs a whole number from 1</source>
        <translation>--puzzle braucht eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from %1 to %2</source>
        <translation>--dpi braucht eine ganze Zahl von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>HeadlessExport</name>
    <message>
        <source>the document has no puzzle %1 (crosswords and word searches count).</source>
        <translation>das Dokument hat kein Rätsel %1 (es zählen Kreuzworträtsel und Suchsel).</translation>
    </message>
    <message>
        <source>the puzzle could not be written to %1.
%2</source>
        <translation>das Rätsel konnte nicht in %1 geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>the web page could not be written to %1.
%2</source>
        <translation>die Webseite konnte nicht in %1 geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>%1: the file&apos;s name must end in .bmp, .emf, .png, .svg, .pdf, .ipuz, .puz or .html</source>
        <translation>%1: Der Dateiname muss auf .bmp, .emf, .png, .svg, .pdf, .ipuz, .puz oder .html enden</translation>
    </message>
    <message>
        <source>the picture could not be written to %1.
%2</source>
        <translation>das Bild konnte nicht in %1 geschrieben werden.
%2</translation>
    </message>
</context>
<context>
    <name>HeadlessFill</name>
    <message>
        <source>  --fill IN OUT [--words LIST] [--seed N] [--time-limit S] [--min-score N]
         [--exclude FILE] [--puzzle N] [--clues]
                     give the empty answers of every crossword of IN (or of
                     puzzle N only) words of the list LIST (one word a line,
                     UTF-8, &quot;WORD;SCORE&quot; to score it 0 to 100, plain words 50;
                     or an installed list by its language: German, de, Deutsch;
                     default the English words of scowl scored by how common
                     they are, else the first installed list), each word scoring
                     N or more (default 50), the best fill found first by its
                     weakest word, then by its average; offensive words and those
                     of FILE (one a line) left out; keeping the answers typed;
                     write OUT as .zvd, .pdf, .ipuz or .puz (the first crossword
                     filled) and print the fill&apos;s average score and weakest
                     words. The same seed (default 1) gives the same fill; S
                     seconds at most (default 10, up to 86400). A PDF shows the
                     solutions on pages after the document&apos;s. Crosswords already
                     complete are left as they are. Exits 3, writing nothing,
                     when no fill is found.
</source>
        <translation>  --fill IN OUT [--words LIST] [--seed N] [--time-limit S] [--min-score N]
         [--exclude FILE] [--puzzle N] [--clues]
                     den leeren Antworten jedes Kreuzworträtsels von IN (oder
                     nur des Rätsels N) Wörter der Liste LIST geben (ein Wort je
                     Zeile, UTF-8, „WORT;WERTUNG“ für eine Wertung von 0 bis
                     100, Wörter ohne Wertung zählen 50; oder eine installierte
                     Liste nach ihrer Sprache: German, de, Deutsch; Vorgabe: die
                     englischen Wörter von scowl, gewertet nach ihrer
                     Häufigkeit, sonst die erste installierte Liste), jedes Wort
                     mit einer Wertung von N oder mehr (Vorgabe 50); die beste
                     Füllung zuerst nach ihrem schwächsten Wort, dann nach ihrem
                     Durchschnitt; anstößige Wörter und die aus FILE (eines je
                     Zeile) bleiben außen vor; eingetippte Antworten bleiben
                     erhalten; OUT als .zvd, .pdf, .ipuz oder .puz schreiben
                     (das erste gefüllte Kreuzworträtsel) und die
                     durchschnittliche Wertung und die schwächsten Wörter der
                     Füllung ausgeben. Derselbe Startwert (Vorgabe 1) ergibt
                     dieselbe Füllung; höchstens S Sekunden (Vorgabe 10, bis
                     86400). Eine PDF-Datei zeigt die Lösungen auf Seiten nach
                     denen des Dokuments. Bereits vollständige Kreuzworträtsel
                     bleiben, wie sie sind. Endet mit 3 und schreibt nichts,
                     wenn keine Füllung gefunden wird.
</translation>
    </message>
    <message>
        <source>                     --clues gives every empty clue of those crosswords the
                     first definition WordNet has for its answer (clues typed
                     are kept) and says which answers got none.
</source>
        <translation>                     --clues gibt jeder leeren Frage dieser Kreuzworträtsel die
                     erste Definition, die WordNet für ihre Antwort kennt
                     (eingetippte Fragen bleiben erhalten), und nennt die
                     Antworten, die keine bekamen.
</translation>
    </message>
    <message>
        <source>Usage: zentrova --fill IN OUT [options]
</source>
        <translation>Aufruf: zentrova --fill IN OUT [Optionen]
</translation>
    </message>
    <message>
        <source>Crossword %1 clues: %2 of %3 entries have one (%4 suggested, %5 typed kept)</source>
        <translation>Fragen von Kreuzworträtsel %1: %2 von %3 Einträgen haben eine (%4 vorgeschlagen, %5 eingetippte erhalten)</translation>
    </message>
    <message>
        <source>Clues: %1 of %2 entries have one (%3 suggested, %4 typed kept)</source>
        <translation>Fragen: %1 von %2 Einträgen haben eine (%3 vorgeschlagen, %4 eingetippte erhalten)</translation>
    </message>
    <message>
        <source>%1 Down %2</source>
        <translation>%1 senkrecht %2</translation>
    </message>
    <message>
        <source>%1 Across %2</source>
        <translation>%1 waagerecht %2</translation>
    </message>
    <message>
        <source>%1; WordNet has none for %2</source>
        <translation>%1; WordNet hat keine für %2</translation>
    </message>
    <message>
        <source>%1: the file&apos;s name must end in .zvd, .pdf, .ipuz or .puz</source>
        <translation>%1: Der Dateiname muss auf .zvd, .pdf, .ipuz oder .puz enden</translation>
    </message>
    <message>
        <source>--time-limit must be a number of seconds more than 0 and at most %1</source>
        <translation>--time-limit muss eine Anzahl Sekunden größer als 0 und höchstens %1 sein</translation>
    </message>
    <message>
        <source>--min-score must be a whole number from 0 to %1</source>
        <translation>--min-score muss eine ganze Zahl von 0 bis %1 sein</translation>
    </message>
    <message>
        <source>no word list is installed: give one with --words LIST</source>
        <translation>es ist keine Wortliste installiert: Geben Sie eine mit --words LIST an</translation>
    </message>
    <message>
        <source>puzzle %1 of %2 is no crossword</source>
        <translation>Rätsel %1 von %2 ist kein Kreuzworträtsel</translation>
    </message>
    <message>
        <source>the solutions would take %1 past the %2 pages a document holds</source>
        <translation>mit den Lösungen hätte %1 mehr als die %2 Seiten, die ein Dokument fasst</translation>
    </message>
</context>
<context>
    <name>HeadlessObject</name>
    <message>
        <source>%1: an object picture&apos;s name must end in .svg or .png</source>
        <translation>%1: Der Name eines Objektbildes muss auf .svg oder .png enden</translation>
    </message>
    <message>
        <source>%1: the thumbnail size must be a number of pixels from 1 to %2</source>
        <translation>%1: Die Größe des Vorschaubildes muss eine Pixelzahl von 1 bis %2 sein</translation>
    </message>
    <message>
        <source>%1: the page has no size</source>
        <translation>%1: Die Seite hat keine Größe</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>the thumbnail could not be written to %1.
%2</source>
        <translation>das Vorschaubild konnte nicht in %1 geschrieben werden.
%2</translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>The file is not an ipuz puzzle: it names no puzzle kind.</source>
        <translation>Die Datei ist kein ipuz-Rätsel: Sie nennt keine Rätselart.</translation>
    </message>
    <message>
        <source>The ipuz puzzle gives no dimensions.</source>
        <translation>Das ipuz-Rätsel gibt keine Abmessungen an.</translation>
    </message>
    <message>
        <source>The ipuz puzzle&apos;s dimensions are not two positive whole numbers.</source>
        <translation>Die Abmessungen des ipuz-Rätsels sind nicht zwei positive ganze Zahlen.</translation>
    </message>
    <message>
        <source>The ipuz puzzle&apos;s &quot;%1&quot; grid does not match its dimensions.</source>
        <translation>Das Gitter „%1“ des ipuz-Rätsels passt nicht zu seinen Abmessungen.</translation>
    </message>
    <message>
        <source>(no number)</source>
        <translation>(ohne Nummer)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>%1 down: &quot;%2&quot;</source>
        <translation>%1 senkrecht: „%2“</translation>
    </message>
    <message>
        <source>%1 across: &quot;%2&quot;</source>
        <translation>%1 waagerecht: „%2“</translation>
    </message>
    <message>
        <source>Square %1, %2 has bars on its sides: the puzzle separates its words with bars, which Zentrova&apos;s grids do not have (they separate words with blocks).</source>
        <translation>Feld %1, %2 hat Balken an seinen Seiten: Das Rätsel trennt seine Wörter durch Balken, die Zentrovas Gitter nicht kennen (sie trennen Wörter durch schwarze Felder).</translation>
    </message>
    <message>
        <source>%1 clue could not be placed on the grid, by number or by squares, and is not in the clue lists:%2</source>
        <translation>%1 Frage ließ sich weder nach Nummer noch nach Feldern im Gitter unterbringen und steht nicht in den Fragenlisten:%2</translation>
    </message>
    <message>
        <source>%1 clues could not be placed on the grid, by number or by squares, and are not in the clue lists:%2</source>
        <translation>%1 Fragen ließen sich weder nach Nummer noch nach Feldern im Gitter unterbringen und stehen nicht in den Fragenlisten:%2</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; holds the control character %2, which Zentrova cannot keep.</source>
        <translation>Das Wort „%1“ enthält das Steuerzeichen %2, das Zentrova nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is given a square outside the grid.</source>
        <translation>Dem Wort „%1“ ist ein Feld außerhalb des Gitters zugewiesen.</translation>
    </message>
    <message>
        <source>The squares of the word &quot;%1&quot; do not run in a straight line.</source>
        <translation>Die Felder des Wortes „%1“ liegen nicht auf einer geraden Linie.</translation>
    </message>
    <message>
        <source>The file is not a valid ipuz puzzle: its JSON is malformed.
%1</source>
        <translation>Die Datei ist kein gültiges ipuz-Rätsel: Ihr JSON ist fehlerhaft.
%1</translation>
    </message>
    <message>
        <source>The file is not an ipuz puzzle: it holds no puzzle object.</source>
        <translation>Die Datei ist kein ipuz-Rätsel: Sie enthält kein Rätselobjekt.</translation>
    </message>
    <message>
        <source>The ipuz puzzle is of a kind Zentrova does not have (%1). Zentrova reads crosswords and word searches.</source>
        <translation>Das ipuz-Rätsel ist von einer Art, die Zentrova nicht kennt (%1). Zentrova liest Kreuzworträtsel und Suchsel.</translation>
    </message>
    <message>
        <source>The ipuz puzzle could not be read.
%1</source>
        <translation>Das ipuz-Rätsel konnte nicht gelesen werden.
%1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Language of menus, dialogs and messages:</source>
        <translation>&amp;Sprache der Menüs, Dialoge und Meldungen:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
</context>
<context>
    <name>LineStylePages</name>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Rahmen</translation>
    </message>
    <message>
        <source>Border &amp;Color...</source>
        <translation>Rahmen&amp;farbe...</translation>
    </message>
    <message>
        <source>Check this box to draw a border around the object</source>
        <translation>Kreuzen Sie dieses Feld an, um einen Rahmen um das Objekt zu zeichnen</translation>
    </message>
    <message>
        <source>Select the border color</source>
        <translation>Wählen Sie die Rahmenfarbe</translation>
    </message>
    <message>
        <source>Select the border thickness</source>
        <translation>Wählen Sie die Rahmenstärke</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitterlinien</translation>
    </message>
    <message>
        <source>Grid &amp;Color...</source>
        <translation>Gitter&amp;farbe...</translation>
    </message>
    <message>
        <source>Check this box to draw a grid inside the object</source>
        <translation>Kreuzen Sie dieses Feld an, um Gitterlinien im Objekt zu zeichnen</translation>
    </message>
    <message>
        <source>Select the grid color</source>
        <translation>Wählen Sie die Farbe der Gitterlinien</translation>
    </message>
    <message>
        <source>Select the grid thickness</source>
        <translation>Wählen Sie die Stärke der Gitterlinien</translation>
    </message>
</context>
<context>
    <name>MeasureDialogs</name>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Choose the page size and number of pages in your document. For printed output you should set the page size for the paper you intend to use. For exported output, the page size controls the image size.</source>
        <translation>Wählen Sie die Seitengröße und die Anzahl der Seiten Ihres Dokuments. Für den Druck stellen Sie die Größe des Papiers ein, das Sie verwenden möchten. Beim Export bestimmt die Seitengröße die Größe des Bildes.</translation>
    </message>
    <message>
        <source>Page &amp;Size</source>
        <translation>&amp;Seitengröße</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Number of Pages</source>
        <translation>&amp;Anzahl der Seiten</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>The words the document prints of its own, such as the headings of clue lists.</source>
        <translation>Die Wörter, die das Dokument von sich aus druckt, etwa die Überschriften der Fragenlisten.</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Maßeinheiten</translation>
    </message>
    <message>
        <source>Choose your preferred units of measure</source>
        <translation>Wählen Sie die gewünschte Maßeinheit</translation>
    </message>
    <message>
        <source>Grid settings</source>
        <translation>Rastereinstellungen</translation>
    </message>
    <message>
        <source>Choose the size of the design grid.</source>
        <translation>Wählen Sie die Weite des Rasters.</translation>
    </message>
</context>
<context>
    <name>ObjectPictureWriter</name>
    <message>
        <source>The document is too large or too small to be drawn as a picture.</source>
        <translation>Das Dokument ist zu groß oder zu klein, um als Bild gezeichnet zu werden.</translation>
    </message>
    <message>
        <source>The document is too large or too small to be drawn as a picture.
An SVG object picture has no such limit.</source>
        <translation>Das Dokument ist zu groß oder zu klein, um als Bild gezeichnet zu werden.
Ein SVG-Objektbild hat diese Grenze nicht.</translation>
    </message>
    <message>
        <source>The document could not be stored in the picture.</source>
        <translation>Das Dokument konnte nicht im Bild gespeichert werden.</translation>
    </message>
    <message>
        <source>The picture could not be started.</source>
        <translation>Das Bild konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>An object picture&apos;s name must end in .svg or .png.</source>
        <translation>Der Name eines Objektbildes muss auf .svg oder .png enden.</translation>
    </message>
</context>
<context>
    <name>PageExporter</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Include &amp;answers</source>
        <translation>Mit &amp;Lösungen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The file could not be written to %1.
%2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <source>The metafile could not be made.</source>
        <translation>Die Metadatei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>Die PDF-Datei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the disk or the temporary folder (%1) may be full.</source>
        <translation>Die PDF-Datei konnte nicht vollständig geschrieben werden; vielleicht ist der Datenträger oder der temporäre Ordner (%1) voll.</translation>
    </message>
    <message>
        <source>The page is too large or too small to be drawn as a picture.</source>
        <translation>Die Seite ist zu groß oder zu klein, um als Bild gezeichnet zu werden.</translation>
    </message>
</context>
<context>
    <name>PageSetupModel</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
</context>
<context>
    <name>PictureSizeLimit</name>
    <message>
        <source>The page is too small to be drawn as a picture.</source>
        <translation>Die Seite ist zu klein, um als Bild gezeichnet zu werden.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels; a bitmap can have at most 32767 pixels a side and 200 million pixels in all.
Make the page smaller in Page Setup, or export it as PDF, SVG or an enhanced metafile, which have no such limit.</source>
        <translation>Das Bild wäre %1 × %2 Pixel groß; eine Bitmap kann höchstens 32767 Pixel je Seite und 200 Millionen Pixel insgesamt haben.
Verkleinern Sie die Seite unter „Seite einrichten“, oder exportieren Sie sie als PDF, SVG oder erweiterte Metadatei, die diese Grenze nicht haben.</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Drucker:</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Es ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>Paper size and orientation follow the document&apos;s Page Setup.</source>
        <translation>Papiergröße und Ausrichtung folgen den Einstellungen unter „Seite einrichten“ des Dokuments.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Include &amp;answers</source>
        <translation>Mit &amp;Lösungen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
</context>
<context>
    <name>PuzExtras</name>
    <message>
        <source>several letters</source>
        <translation>mehrere Buchstaben</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>The .puz file is truncated: it ends before its puzzle does.</source>
        <translation>Die .puz-Datei ist abgeschnitten: Sie endet vor ihrem Rätsel.</translation>
    </message>
    <message>
        <source>The file is not a .puz crossword: its header is missing.</source>
        <translation>Die Datei ist kein .puz-Kreuzworträtsel: Ihr Dateikopf fehlt.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s grid has no squares.</source>
        <translation>Das Gitter der .puz-Datei hat keine Felder.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s solution is locked (scrambled); Zentrova needs the plain solution. Unlock it in the program that locked it first.</source>
        <translation>Die Lösung der .puz-Datei ist gesperrt (verschlüsselt); Zentrova braucht die unverschlüsselte Lösung. Entsperren Sie sie zuerst in dem Programm, das sie gesperrt hat.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s header counts %1 clues, but its grid has %2 words: the count is written in the wrong byte order.</source>
        <translation>Der Dateikopf der .puz-Datei zählt %1 Fragen, ihr Gitter hat aber %2 Wörter: Die Anzahl ist in der falschen Bytereihenfolge geschrieben.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s header counts %1 clues, but its grid has %2 words.</source>
        <translation>Der Dateikopf der .puz-Datei zählt %1 Fragen, ihr Gitter hat aber %2 Wörter.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s checksums do not match its content, so it may be damaged. The puzzle was read as it stands: check its grid and clues.</source>
        <translation>Die Prüfsummen der .puz-Datei passen nicht zu ihrem Inhalt; sie ist vielleicht beschädigt. Das Rätsel wurde so gelesen, wie es ist: Prüfen Sie sein Gitter und seine Fragen.</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>The .puz format holds grids of at most 255 by 255 squares.</source>
        <translation>Das .puz-Format fasst Gitter von höchstens 255 × 255 Feldern.</translation>
    </message>
    <message>
        <source>The crossword has squares outside its shape, which the .puz format cannot hold. Export it as ipuz instead.</source>
        <translation>Das Kreuzworträtsel hat Felder außerhalb seiner Form, die das .puz-Format nicht aufnehmen kann. Exportieren Sie es stattdessen als ipuz.</translation>
    </message>
    <message>
        <source>The .puz format knows only the words that the grid shows: every run of two or more white squares, across and down. This crossword&apos;s words differ from those runs. Export it as ipuz instead.</source>
        <translation>Das .puz-Format kennt nur die Wörter, die das Gitter zeigt: jede Folge von zwei oder mehr weißen Feldern, waagerecht und senkrecht. Die Wörter dieses Kreuzworträtsels weichen davon ab. Exportieren Sie es stattdessen als ipuz.</translation>
    </message>
    <message>
        <source>Square %1, %2 has no letter; the .puz format needs the whole solution. Fill in every answer first.</source>
        <translation>Feld %1, %2 hat keinen Buchstaben; das .puz-Format braucht die ganze Lösung. Tragen Sie zuerst alle Antworten ein.</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; of square %2, %3 is not in Latin-1, which is all the .puz format can hold.</source>
        <translation>Der Buchstabe „%1“ in Feld %2, %3 gehört nicht zu Latin-1, und nur das kann das .puz-Format aufnehmen.</translation>
    </message>
    <message>
        <source>The crossword has more clues than the .puz format can count.</source>
        <translation>Das Kreuzworträtsel hat mehr Fragen, als das .puz-Format zählen kann.</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Text Box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Word search</source>
        <translation>Suchsel</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Word search %1</source>
        <translation>Suchsel %1</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Lösung %1</translation>
    </message>
    <message>
        <source>&lt;&lt;Words&gt;&gt;</source>
        <translation>&lt;&lt;Wörter&gt;&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Waagerecht</translation>
    </message>
</context>
<context>
    <name>PuzzleFiles</name>
    <message>
        <source>The document holds no crossword or word search to export.</source>
        <translation>Das Dokument enthält kein Kreuzworträtsel und kein Suchsel zum Exportieren.</translation>
    </message>
</context>
<context>
    <name>PuzzleFormat</name>
    <message>
        <source>An ipuz file holds crosswords and word searches only.</source>
        <translation>Eine ipuz-Datei enthält nur Kreuzworträtsel und Suchsel.</translation>
    </message>
    <message>
        <source>A .puz file holds crosswords only; export the word search as ipuz instead.</source>
        <translation>Eine .puz-Datei enthält nur Kreuzworträtsel; exportieren Sie das Suchsel stattdessen als ipuz.</translation>
    </message>
</context>
<context>
    <name>PuzzleGeneralPage</name>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>Set the number of characters in the puzzle grid</source>
        <translation>Legen Sie die Anzahl der Felder im Rätselgitter fest</translation>
    </message>
    <message>
        <source>&amp;Automatic font size</source>
        <translation>&amp;Automatische Schriftgröße</translation>
    </message>
    <message>
        <source>Set the font size automatically to match the size of the grid</source>
        <translation>Die Schriftgröße automatisch an die Größe des Gitters anpassen</translation>
    </message>
</context>
<context>
    <name>PuzzleImport</name>
    <message>
        <source>Square %1, %2 holds &quot;%3&quot;; a Zentrova square holds one letter.</source>
        <translation>Feld %1, %2 enthält „%3“; ein Zentrova-Feld enthält genau einen Buchstaben.</translation>
    </message>
    <message>
        <source>Square %1, %2 holds the control character %3, which is not a letter; a Zentrova square holds one letter.</source>
        <translation>Feld %1, %2 enthält das Steuerzeichen %3, das kein Buchstabe ist; ein Zentrova-Feld enthält genau einen Buchstaben.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s grid is %1 by %2 squares; Zentrova holds grids of at most 50 by 50.</source>
        <translation>Das Gitter des Rätsels hat %1 × %2 Felder; Zentrova fasst Gitter von höchstens 50 × 50 Feldern.</translation>
    </message>
    <message>
        <source>circled squares</source>
        <translation>eingekreiste Felder</translation>
    </message>
    <message>
        <source>shaded squares</source>
        <translation>schattierte Felder</translation>
    </message>
    <message>
        <source>The puzzle has %1, which Zentrova does not keep; the puzzle was read without them.</source>
        <translation>Das Rätsel hat %1, die Zentrova nicht übernimmt; das Rätsel wurde ohne sie gelesen.</translation>
    </message>
    <message>
        <source>Its name ends in neither .ipuz nor .puz.</source>
        <translation>Der Dateiname endet weder auf .ipuz noch auf .puz.</translation>
    </message>
    <message>
        <source>The puzzle file %1 could not be opened.
%2</source>
        <translation>Die Rätseldatei %1 konnte nicht geöffnet werden.
%2</translation>
    </message>
    <message>
        <source>The pasted text could not be read as a puzzle.
%1</source>
        <translation>Der eingefügte Text konnte nicht als Rätsel gelesen werden.
%1</translation>
    </message>
</context>
<context>
    <name>PuzzleShowPage</name>
    <message>
        <source>Show &amp;Clues</source>
        <translation>&amp;Fragen anzeigen</translation>
    </message>
    <message>
        <source>Check this box to show the clues</source>
        <translation>Kreuzen Sie dieses Feld an, um die Fragen anzuzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Puzzle</source>
        <translation>&amp;Rätsel anzeigen</translation>
    </message>
    <message>
        <source>Check this box to show the main puzzle grid</source>
        <translation>Kreuzen Sie dieses Feld an, um das Rätselgitter anzuzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>&amp;Lösung anzeigen</translation>
    </message>
    <message>
        <source>Check this box to show the solution to the puzzle</source>
        <translation>Kreuzen Sie dieses Feld an, um die Lösung des Rätsels anzuzeigen</translation>
    </message>
</context>
<context>
    <name>ResolutionDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Resolution (pixels per inch):</source>
        <translation>&amp;Auflösung (Pixel pro Zoll):</translation>
    </message>
</context>
<context>
    <name>SortedLineFile</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>StylePages</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Edit Text Box</source>
        <translation>Textfeld bearbeiten</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text Box Properties</source>
        <translation>Eigenschaften: Textfeld</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>TextPage</name>
    <message>
        <source>Edit text box contents</source>
        <translation>Den Inhalt des Textfelds bearbeiten</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>Text C&amp;olor...</source>
        <translation>Text&amp;farbe...</translation>
    </message>
    <message>
        <source>Horizontal justify</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message>
        <source>Select the text font</source>
        <translation>Wählen Sie die Schrift des Textes</translation>
    </message>
    <message>
        <source>Select the text color</source>
        <translation>Wählen Sie die Textfarbe</translation>
    </message>
</context>
<context>
    <name>TreePropertyDialog</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Add Item</source>
        <translation>Objekt hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Properties</source>
        <translation>Eigenschaften ändern</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Entwerfen</translation>
    </message>
    <message>
        <source>Recalc</source>
        <translation>Neu berechnen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eine Ebene nach vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Rastereinstellungen</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>UnitsModel</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, far more than any Zentrova document.</source>
        <translation>Die Datei ist größer als %1 MB, weit mehr als jedes Zentrova-Dokument.</translation>
    </message>
</context>
<context>
    <name>WizardDialogs</name>
    <message>
        <source>&amp;Small (7 by 7)</source>
        <translation>&amp;Klein (7 × 7)</translation>
    </message>
    <message>
        <source>&amp;Medium (9 by 9)</source>
        <translation>&amp;Mittel (9 × 9)</translation>
    </message>
    <message>
        <source>&amp;Large (11 by 11)</source>
        <translation>&amp;Groß (11 × 11)</translation>
    </message>
    <message>
        <source>Zentrova Wizards</source>
        <translation>Zentrova-Assistent</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>Start a new &amp;Crossword puzzle</source>
        <translation>Neues &amp;Kreuzworträtsel beginnen</translation>
    </message>
    <message>
        <source>Start a new &amp;Word search puzzle</source>
        <translation>Neues &amp;Suchsel beginnen</translation>
    </message>
    <message>
        <source>Start a new &amp;blank document</source>
        <translation>Neues &amp;leeres Dokument beginnen</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Rätselgröße</translation>
    </message>
    <message>
        <source>What size puzzle would you like?</source>
        <translation>Wie groß soll das Rätsel werden?</translation>
    </message>
    <message>
        <source>&amp;Daily (15 by 15)</source>
        <translation>&amp;Tagesrätsel (15 × 15)</translation>
    </message>
    <message>
        <source>&amp;Weekend (21 by 21)</source>
        <translation>&amp;Wochenendrätsel (21 × 21)</translation>
    </message>
    <message>
        <source>Puzzle Style</source>
        <translation>Rätselstil</translation>
    </message>
    <message>
        <source>What style of puzzle would you like?</source>
        <translation>Welchen Stil soll das Rätsel haben?</translation>
    </message>
    <message>
        <source>&amp;Traditional</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>With &amp;Borders</source>
        <translation>&amp;Mit Rahmen</translation>
    </message>
    <message>
        <source>&amp;No Borders</source>
        <translation>&amp;Ohne Rahmen</translation>
    </message>
    <message>
        <source>Puzzle Arrangement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>How would you like the puzzle arranged?</source>
        <translation>Wie soll das Rätsel angeordnet werden?</translation>
    </message>
    <message>
        <source>Clues &amp;next to the grid</source>
        <translation>Fragen &amp;neben dem Gitter</translation>
    </message>
    <message>
        <source>Clues &amp;under the grid</source>
        <translation>Fragen &amp;unter dem Gitter</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>American English</source>
        <translation>Amerikanisches Englisch</translation>
    </message>
    <message>
        <source>American English (small)</source>
        <translation>Amerikanisches Englisch (klein)</translation>
    </message>
    <message>
        <source>American English (large)</source>
        <translation>Amerikanisches Englisch (groß)</translation>
    </message>
    <message>
        <source>American English (huge)</source>
        <translation>Amerikanisches Englisch (sehr groß)</translation>
    </message>
    <message>
        <source>American English (insane)</source>
        <translation>Amerikanisches Englisch (riesig)</translation>
    </message>
    <message>
        <source>British English</source>
        <translation>Britisches Englisch</translation>
    </message>
    <message>
        <source>British English (small)</source>
        <translation>Britisches Englisch (klein)</translation>
    </message>
    <message>
        <source>British English (large)</source>
        <translation>Britisches Englisch (groß)</translation>
    </message>
    <message>
        <source>British English (huge)</source>
        <translation>Britisches Englisch (sehr groß)</translation>
    </message>
    <message>
        <source>British English (insane)</source>
        <translation>Britisches Englisch (riesig)</translation>
    </message>
    <message>
        <source>Canadian English</source>
        <translation>Kanadisches Englisch</translation>
    </message>
    <message>
        <source>Canadian English (small)</source>
        <translation>Kanadisches Englisch (klein)</translation>
    </message>
    <message>
        <source>Canadian English (large)</source>
        <translation>Kanadisches Englisch (groß)</translation>
    </message>
    <message>
        <source>Canadian English (huge)</source>
        <translation>Kanadisches Englisch (sehr groß)</translation>
    </message>
    <message>
        <source>Canadian English (insane)</source>
        <translation>Kanadisches Englisch (riesig)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>German (traditional spelling)</source>
        <translation>Deutsch (alte Rechtschreibung)</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Deutsch (Schweiz)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Norwegisch (Nynorsk)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>The word list %1, line %2 (&quot;%3&quot;): the score after the semicolon must be a whole number from 0 to 100</source>
        <translation>Wortliste %1, Zeile %2 („%3“): Die Wertung nach dem Semikolon muss eine ganze Zahl von 0 bis 100 sein</translation>
    </message>
    <message>
        <source>The word list %1 has no words of letters only</source>
        <translation>Die Wortliste %1 enthält keine Wörter, die nur aus Buchstaben bestehen</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: it is larger than %2 MB</source>
        <translation>Die Wortliste %1 ist größer als %2 MB und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Die Wortliste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>English (scored)</source>
        <translation>Englisch (gewertet)</translation>
    </message>
</context>
<context>
    <name>WordListLanguages</name>
    <message>
        <source>none is installed</source>
        <translation>es ist keine installiert</translation>
    </message>
    <message>
        <source>the installed ones are %1</source>
        <translation>installiert sind %1</translation>
    </message>
    <message>
        <source>the installed ones are %1 (or by language: %2)</source>
        <translation>installiert sind %1 (oder nach Sprache: %2)</translation>
    </message>
    <message>
        <source>--words %1: no such file, and no installed word list of that language; %2</source>
        <translation>--words %1: Diese Datei gibt es nicht, und es ist keine Wortliste dieser Sprache installiert; %2</translation>
    </message>
</context>
<context>
    <name>WordNet</name>
    <message>
        <source>WordNet&apos;s database is not installed (%1): install the package wordnet-base</source>
        <translation>Die Datenbank von WordNet ist nicht installiert (%1): Installieren Sie das Paket wordnet-base</translation>
    </message>
    <message>
        <source>WordNet&apos;s database in %1 cannot be read: %2: %3</source>
        <translation>Die Datenbank von WordNet in %1 kann nicht gelesen werden: %2: %3</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Wordsearch</source>
        <translation>Suchsel</translation>
    </message>
    <message>
        <source>Edit Wordsearch</source>
        <translation>Suchsel bearbeiten</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <source>Wordsearch Properties</source>
        <translation>Eigenschaften: Suchsel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Puzzle Grid</source>
        <translation>Rätselgitter</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Failed to fit this puzzle into the grid Try Redo again, or make the puzzle larger
No place was found for: %1</source>
        <translation>Das Rätsel passt nicht in das Gitter. Versuchen Sie es mit „Neu berechnen“ noch einmal, oder vergrößern Sie das Rätsel.
Kein Platz gefunden für: %1</translation>
    </message>
    <message>
        <source>The word [%1] is too long to fit. Make the puzzle at least %2 in size</source>
        <translation>Das Wort [%1] ist zu lang. Machen Sie das Rätsel mindestens %2 groß</translation>
    </message>
    <message>
        <source>The hidden message has %1 letters, but only %2 squares are free, so its last letter is left out. Shorten the message, or make the puzzle larger</source>
        <translation>Die versteckte Botschaft hat %1 Buchstaben, aber nur %2 Felder sind frei, daher fehlt ihr letzter Buchstabe. Kürzen Sie die Botschaft, oder vergrößern Sie das Rätsel</translation>
    </message>
    <message>
        <source>The hidden message has %1 letters, but only %2 squares are free, so its last %3 letters are left out. Shorten the message, or make the puzzle larger</source>
        <translation>Die versteckte Botschaft hat %1 Buchstaben, aber nur %2 Felder sind frei, daher fehlen ihre letzten %3 Buchstaben. Kürzen Sie die Botschaft, oder vergrößern Sie das Rätsel</translation>
    </message>
</context>
<context>
    <name>WordSearchBatch</name>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>Zeile %1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>line %1 holds the control character %2, which a puzzle cannot keep</source>
        <translation>Zeile %1 enthält das Steuerzeichen %2, das ein Rätsel nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>line %1 holds a word of %2 letters; no grid holds more than %3</source>
        <translation>Zeile %1 enthält ein Wort mit %2 Buchstaben; kein Gitter fasst mehr als %3</translation>
    </message>
    <message>
        <source>the word list holds no words</source>
        <translation>die Wortliste enthält keine Wörter</translation>
    </message>
    <message>
        <source>the word [%1] has %2 letters, more than a grid of %3 can hold; use --size %2 or more</source>
        <translation>das Wort [%1] hat %2 Buchstaben, mehr als ein Gitter der Größe %3 fasst; verwenden Sie --size %2 oder mehr</translation>
    </message>
</context>
<context>
    <name>WordSearchDesignDialog</name>
    <message>
        <source>Puzzle shape</source>
        <translation>Rätselform</translation>
    </message>
    <message>
        <source>Design Word Search Puzzle</source>
        <translation>Suchsel entwerfen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>WordSearchGeneralPage</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>Select how difficult the puzzle should be. Difficult puzzles have more diagonal and reversed words.</source>
        <translation>Wählen Sie, wie schwierig das Rätsel sein soll. Schwierige Rätsel haben mehr diagonale und rückwärts geschriebene Wörter.</translation>
    </message>
    <message>
        <source>&amp;Lower case</source>
        <translation>&amp;Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Check this box to force the puzzle to use lower case characters, rather than upper case</source>
        <translation>Kreuzen Sie dieses Feld an, damit das Rätsel Klein- statt Großbuchstaben verwendet</translation>
    </message>
    <message>
        <source>Hidden me&amp;ssage</source>
        <translation>&amp;Versteckte Botschaft</translation>
    </message>
    <message>
        <source>Its letters fill the free squares row by row, for the pupils to read once every word is found</source>
        <translation>Ihre Buchstaben füllen die freien Felder Zeile für Zeile; die Schülerinnen und Schüler lesen sie, sobald alle Wörter gefunden sind</translation>
    </message>
</context>
<context>
    <name>WordSearchShowPage</name>
    <message>
        <source>Show &amp;Words</source>
        <translation>&amp;Wortliste anzeigen</translation>
    </message>
    <message>
        <source>Check this box to show the word list</source>
        <translation>Kreuzen Sie dieses Feld an, um die Wortliste anzuzeigen</translation>
    </message>
</context>
<context>
    <name>WordsPage</name>
    <message>
        <source>Line %1 of the pasted words holds the control character %2, which a puzzle cannot keep. Remove it and add the word again.</source>
        <translation>Zeile %1 der eingefügten Wörter enthält das Steuerzeichen %2, das ein Rätsel nicht aufnehmen kann. Entfernen Sie es, und fügen Sie das Wort erneut hinzu.</translation>
    </message>
    <message>
        <source>The word holds the control character %1, which a puzzle cannot keep. Remove it and add the word again.</source>
        <translation>Das Wort enthält das Steuerzeichen %1, das ein Rätsel nicht aufnehmen kann. Entfernen Sie es, und fügen Sie das Wort erneut hinzu.</translation>
    </message>
    <message>
        <source>Enter a word into the box below and use the Add button to add it to the list.</source>
        <translation>Geben Sie unten ein Wort ein, und fügen Sie es mit „Wort hinzufügen“ der Liste hinzu.</translation>
    </message>
    <message>
        <source>&amp;Add Word...</source>
        <translation>Wort &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove Word</source>
        <translation>Wort &amp;entfernen</translation>
    </message>
    <message>
        <source>That string is already used in the puzzle</source>
        <translation>Dieses Wort steht schon im Rätsel</translation>
    </message>
</context>
<context>
    <name>XWordDialogs</name>
    <message>
        <source>Edit Crossword</source>
        <translation>Kreuzworträtsel bearbeiten</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Crossword Properties</source>
        <translation>Eigenschaften: Kreuzworträtsel</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Puzzle Grid</source>
        <translation>Rätselgitter</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>You changed the size of the puzzle and the previous clue design no longer fits. Do you wish to clear the design?</source>
        <translation>Sie haben die Größe des Rätsels geändert, und der bisherige Entwurf mit den Fragen passt nicht mehr. Möchten Sie den Entwurf löschen?</translation>
    </message>
</context>
<context>
    <name>zentrova::TreePropertyDialogView</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zentrova::WordSearchDesignDialogView</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
