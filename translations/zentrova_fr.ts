<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Zentrova</source>
        <translation>À propos de Zentrova</translation>
    </message>
    <message>
        <source>If you have any questions, or suggestions for improving this product, please contact us at:</source>
        <translation>Pour toute question ou suggestion d&apos;amélioration de ce produit, écrivez-nous à&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AnswerList</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the line holds the control character %1, which a crossword cannot keep.</source>
        <translation>la ligne contient le caractère de contrôle %1, qu&apos;une grille de mots croisés ne peut pas garder.</translation>
    </message>
    <message>
        <source>the answer %1 holds &quot;%2&quot;, which is not a letter.</source>
        <translation>la réponse %1 contient «&#xa0;%2&#xa0;», qui n&apos;est pas une lettre.</translation>
    </message>
    <message>
        <source>there is no answer before the clue.</source>
        <translation>il n&apos;y a pas de réponse avant la définition.</translation>
    </message>
    <message>
        <source>the answer %1 has %2 letters; a crossword holds at most %3.</source>
        <translation>la réponse %1 a %2 lettres&#xa0;; une grille de mots croisés en contient au plus %3.</translation>
    </message>
    <message>
        <source>the answer %1 holds a tab, a &quot;:&quot; or a line end, which is not a letter.</source>
        <translation>la réponse %1 contient une tabulation, un «&#xa0;:&#xa0;» ou une fin de ligne, qui n&apos;est pas une lettre.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>le texte n&apos;est pas en UTF-8.</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is already on line %2.</source>
        <translation>la réponse «&#xa0;%1&#xa0;» figure déjà à la ligne %2.</translation>
    </message>
    <message>
        <source>The list holds no answers.</source>
        <translation>La liste ne contient aucune réponse.</translation>
    </message>
    <message>
        <source>a quoted field has no closing quote.</source>
        <translation>un champ entre guillemets n&apos;a pas de guillemet fermant.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n&apos;a été donné.</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 doit être un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>--count must be a whole number from 1 to %1 (each puzzle takes a page and four solutions another; a document holds at most %2 pages)</source>
        <translation>--count doit être un nombre entier de 1 à %1 (chaque grille occupe une page, et quatre solutions une autre&#xa0;; un document contient au plus %2 pages)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>give the word list and the output file</source>
        <translation>indiquez la liste de mots et le fichier de sortie</translation>
    </message>
    <message>
        <source>Usage: zentrova %1 WORDS OUT [options]
</source>
        <translation>Utilisation : zentrova %1 WORDS OUT [options]
</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>graine %1</translation>
    </message>
    <message>
        <source>the word list %1 could not be read: %2</source>
        <translation>la liste de mots %1 n&apos;a pas pu être lue&#xa0;: %2</translation>
    </message>
    <message>
        <source>the word list %1: %2</source>
        <translation>la liste de mots %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the PDF could not be written to %1.
%2</source>
        <translation>le PDF n&apos;a pas pu être écrit dans %1.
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
                     compose des grilles de mots croisés à partir de WORDS, un
                     texte UTF-8 (une réponse par ligne, puis une tabulation ou
                     «&#xa0;:&#xa0;» et sa définition) ou un fichier CSV (réponse,
                     définition)&#xa0;: chaque grille avec ses listes de définitions
                     sur sa propre page (deux s&apos;il le faut), les solutions sur
                     les pages suivantes&#xa0;; 800 au plus. OUT est un document
                     (.zvd), un PDF (.pdf) ou, pour une seule grille, un fichier
                     .ipuz. --blocks noircit les cases vides&#xa0;; sans lui, seules
                     les cases des réponses apparaissent. --title imprime TEXT
                     au-dessus de chaque grille. Graine tirée de l&apos;horloge (la
                     même graine donne les mêmes grilles). Sort avec le code 3
                     quand une réponse n&apos;a pas trouvé de place (elle est
                     nommée), 1 si la liste est incorrecte.
</translation>
    </message>
    <message>
        <source>--title needs a text to print over the crossword</source>
        <translation>--title demande un texte à imprimer au-dessus de la grille</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .zvd, .pdf or .ipuz</source>
        <translation>%1&#xa0;: le nom du fichier de sortie doit se terminer par .zvd, .pdf ou .ipuz</translation>
    </message>
    <message>
        <source>an .ipuz file holds one crossword: leave out --count</source>
        <translation>un fichier .ipuz contient une seule grille de mots croisés&#xa0;: retirez --count</translation>
    </message>
    <message>
        <source>%1 of %2 crosswords laid out</source>
        <translation>%1 grilles de mots croisés composées sur %2</translation>
    </message>
    <message>
        <source>the %1 crosswords of %2 and their solutions need more than the %3 pages a document holds (their clue lists take pages of their own): ask for fewer with --count</source>
        <translation>les %1 grilles de mots croisés de %2 et leurs solutions demandent plus que les %3 pages que peut contenir un document (leurs listes de définitions occupent des pages à part)&#xa0;: demandez-en moins avec --count</translation>
    </message>
    <message>
        <source>crossword %1: %2</source>
        <translation>grille %1&#xa0;: %2</translation>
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
                     crée des grilles de mots mêlés à partir de la liste de mots
                     WORDS (un mot par ligne, en UTF-8, «&#xa0;#&#xa0;» commence un
                     commentaire)&#xa0;: chaque grille sur sa propre page avec sa
                     liste de mots, les solutions sur les pages suivantes. OUT
                     est un document (.zvd) ou un PDF (.pdf). Grille de N × N
                     (15&#xa0;par défaut), difficulté moyenne, 1 grille (800 au
                     plus), graine tirée de l&apos;horloge (la même graine donne les
                     mêmes grilles). Sort avec le code 3 quand un mot n&apos;a pas
                     trouvé de place.
</translation>
    </message>
    <message>
        <source>--difficulty must be easy, medium or hard</source>
        <translation>--difficulty doit valoir easy, medium ou hard</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .zvd or .pdf</source>
        <translation>%1&#xa0;: le nom du fichier de sortie doit se terminer par .zvd ou .pdf</translation>
    </message>
    <message>
        <source>%1 of %2 puzzles laid out</source>
        <translation>%1 grilles composées sur %2</translation>
    </message>
    <message>
        <source>puzzle %1: no place was found for %2</source>
        <translation>grille %1&#xa0;: aucune place n&apos;a été trouvée pour %2</translation>
    </message>
</context>
<context>
    <name>CFillPage</name>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Remplissage</translation>
    </message>
    <message>
        <source>Fill &amp;Color...</source>
        <translation>&amp;Couleur de remplissage...</translation>
    </message>
    <message>
        <source>Check this box for a solid color. Leave it unchecked for no fill.</source>
        <translation>Cochez cette case pour un fond de couleur unie. Laissez-la décochée pour ne pas avoir de fond.</translation>
    </message>
    <message>
        <source>Select the fill color</source>
        <translation>Choisir la couleur de remplissage</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar: &quot;150%&quot;.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, shown where toolbars are listed.</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Solutions affichées</translation>
    </message>
    <message>
        <source>%1 - Zentrova</source>
        <translation>%1 - Zentrova</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The interface will be in the chosen language when Zentrova starts again.</source>
        <translation>L&apos;interface sera dans la langue choisie au prochain démarrage de Zentrova.</translation>
    </message>
    <message>
        <source>An object picture&apos;s name must end in .svg or .png: %1</source>
        <translation>Le nom d&apos;une image objet doit se terminer par .svg ou .png&#xa0;: %1</translation>
    </message>
    <message>
        <source>The object picture %1 could not be written.
%2</source>
        <translation>L&apos;image objet %1 n&apos;a pas pu être écrite.
%2</translation>
    </message>
    <message>
        <source>The object picture %1 could not be updated; it was left as it was.
%2</source>
        <translation>L&apos;image objet %1 n&apos;a pas pu être mise à jour&#xa0;; elle est restée telle quelle.
%2</translation>
    </message>
    <message>
        <source>A copy cannot replace the object picture itself: %1</source>
        <translation>Une copie ne peut pas remplacer l&apos;image objet elle-même&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CZentrovaApp</name>
    <message>
        <source>There is no printer named %1.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante nommée %1.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
</context>
<context>
    <name>CZentrovaDoc</name>
    <message>
        <source>Nothing was added: a document holds at most %1 items, and this one is full.</source>
        <translation>Rien n&apos;a été ajouté&#xa0;: un document contient au plus %1 éléments, et celui-ci est plein.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.
%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert.
%2</translation>
    </message>
    <message>
        <source>The picture %1 does not contain a Zentrova document.</source>
        <translation>L&apos;image %1 ne contient pas de document Zentrova.</translation>
    </message>
    <message>
        <source>The document could not be saved as %1.
%2</source>
        <translation>Le document n&apos;a pas pu être enregistré sous %1.
%2</translation>
    </message>
    <message>
        <source>This is not a valid Zentrova file</source>
        <translation>Ce fichier n&apos;est pas un fichier Zentrova valide</translation>
    </message>
</context>
<context>
    <name>ClueListPage</name>
    <message>
        <source>%1 Down   %2 (%3)</source>
        <translation>%1 vertical   %2 (%3)</translation>
    </message>
    <message>
        <source>%1 Across %2 (%3)</source>
        <translation>%1 horizontal %2 (%3)</translation>
    </message>
    <message>
        <source>%1 Down   %2 (%3) = %4</source>
        <translation>%1 vertical   %2 (%3) = %4</translation>
    </message>
    <message>
        <source>%1 Across %2 (%3) = %4</source>
        <translation>%1 horizontal %2 (%3) = %4</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
</context>
<context>
    <name>ClueListPageView</name>
    <message>
        <source>Clues</source>
        <translation>Définitions</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Select, move and resize items</source>
        <translation>Sélectionner, déplacer et redimensionner les éléments</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer le document actif</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Afficher les pages entières</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Changer d&apos;imprimante et d&apos;options d&apos;impression</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter l&apos;application&#xa0;; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir l&apos;action annulée</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Couper la sélection et la placer dans le Presse-papiers</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copier la sélection et la placer dans le Presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Image</source>
        <translation>Copier l&apos;&amp;image</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copier l&apos;image dans le Presse-papiers</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insérer le contenu du Presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select every item on the page</source>
        <translation>Sélectionner tous les éléments de la page</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select Puzzle &amp;Group</source>
        <translation>Sélectionner le &amp;groupe de la grille</translation>
    </message>
    <message>
        <source>Select the puzzle with its grid, lists and answers</source>
        <translation>Sélectionner la grille avec ses listes et ses solutions</translation>
    </message>
    <message>
        <source>Select Puzzle Group</source>
        <translation>Sélectionner le groupe de la grille</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Erase the selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Edit content</source>
        <translation>Modifier le contenu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>De&amp;sign...</source>
        <translation>Conc&amp;evoir...</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Concevoir</translation>
    </message>
    <message>
        <source>&amp;Recalc</source>
        <translation>Recalcu&amp;ler</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Afficher ou masquer la barre d&apos;état</translation>
    </message>
    <message>
        <source>Toggle Status Bar</source>
        <translation>Afficher/masquer la barre d&apos;état</translation>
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
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit &amp;Page</source>
        <translation>&amp;Page entière</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Pleine &amp;largeur</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Pleine largeur</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Afficher la &amp;solution</translation>
    </message>
    <message>
        <source>Show the solution in the puzzle grid</source>
        <translation>Afficher la solution dans la grille</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>Choose the language of menus, dialogs and messages</source>
        <translation>Choisir la langue des menus, des boîtes de dialogue et des messages</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>A&amp;vancer</translation>
    </message>
    <message>
        <source>Move selected element forward one</source>
        <translation>Avancer l&apos;élément sélectionné d&apos;un niveau</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>B&amp;ack</source>
        <translation>&amp;Reculer</translation>
    </message>
    <message>
        <source>Move selected element back one</source>
        <translation>Reculer l&apos;élément sélectionné d&apos;un niveau</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To &amp;Front</source>
        <translation>Mettre au premier pla&amp;n</translation>
    </message>
    <message>
        <source>Move selected element to front</source>
        <translation>Mettre l&apos;élément sélectionné au premier plan</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>To &amp;Back</source>
        <translation>Mettre à l&apos;&amp;arrière-plan</translation>
    </message>
    <message>
        <source>Move selected element to back</source>
        <translation>Mettre l&apos;élément sélectionné à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>&amp;Grid Settings...</source>
        <translation>&amp;Grille de placement...</translation>
    </message>
    <message>
        <source>Grid settings</source>
        <translation>Paramètres de la grille de placement</translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Grille de placement</translation>
    </message>
    <message>
        <source>&amp;Units of measure...</source>
        <translation>&amp;Unités de mesure...</translation>
    </message>
    <message>
        <source>Set units of measure</source>
        <translation>Choisir les unités de mesure</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Depuis un &amp;fichier...</translation>
    </message>
    <message>
        <source>Add a puzzle from an ipuz or .puz file</source>
        <translation>Ajouter une grille depuis un fichier ipuz ou .puz</translation>
    </message>
    <message>
        <source>Insert From File</source>
        <translation>Insérer depuis un fichier</translation>
    </message>
    <message>
        <source>Select Objects</source>
        <translation>Sélectionner des objets</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Displays the help file</source>
        <translation>Afficher le manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About Zentrova...</source>
        <translation>À &amp;propos de Zentrova...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations sur le programme, son numéro de version et son copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>A&amp;ssistants</translation>
    </message>
    <message>
        <source>Show Wizards at startup</source>
        <translation>Afficher les assistants au démarrage</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Assistants</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>Write the changes into the object picture</source>
        <translation>Écrire les modifications dans l&apos;image objet</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Save Copy &amp;As...</source>
        <translation>Enregistrer une &amp;copie sous...</translation>
    </message>
    <message>
        <source>Save a copy of the document as a Zentrova file</source>
        <translation>Enregistrer une copie du document en tant que fichier Zentrova</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Enregistrer une copie sous</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>New &amp;Crossword</source>
        <translation>Nouveaux mots &amp;croisés</translation>
    </message>
    <message>
        <source>Add New Crossword</source>
        <translation>Ajouter une grille de mots croisés</translation>
    </message>
    <message>
        <source>New Crossword</source>
        <translation>Nouveaux mots croisés</translation>
    </message>
    <message>
        <source>Crossword from Word &amp;List...</source>
        <translation>Mots croisés depuis une &amp;liste de mots...</translation>
    </message>
    <message>
        <source>Lay out a crossword from a list of answers and clues</source>
        <translation>Composer une grille de mots croisés à partir d&apos;une liste de réponses et de définitions</translation>
    </message>
    <message>
        <source>Crossword from Word List</source>
        <translation>Mots croisés depuis une liste de mots</translation>
    </message>
    <message>
        <source>Click on the page where the crossword should go</source>
        <translation>Cliquez sur la page à l&apos;endroit où placer la grille de mots croisés</translation>
    </message>
    <message>
        <source>Click on the page where the pasted items should go</source>
        <translation>Cliquez sur la page à l&apos;endroit où placer les éléments collés</translation>
    </message>
    <message>
        <source>Click on the page where the new items should go</source>
        <translation>Cliquez sur la page à l&apos;endroit où placer les nouveaux éléments</translation>
    </message>
    <message>
        <source>New &amp;Text Box</source>
        <translation>Nouvelle &amp;zone de texte</translation>
    </message>
    <message>
        <source>Add New Text Box</source>
        <translation>Ajouter une zone de texte</translation>
    </message>
    <message>
        <source>New Text Box</source>
        <translation>Nouvelle zone de texte</translation>
    </message>
    <message>
        <source>New &amp;WordSearch</source>
        <translation>Nouveaux mots &amp;mêlés</translation>
    </message>
    <message>
        <source>Add New WordSearch</source>
        <translation>Ajouter une grille de mots mêlés</translation>
    </message>
    <message>
        <source>New WordSearch</source>
        <translation>Nouveaux mots mêlés</translation>
    </message>
</context>
<context>
    <name>CompoundFile</name>
    <message>
        <source>The file could not be created.</source>
        <translation>Le fichier n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The document could not be written.</source>
        <translation>Le document n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>CrosswordDesignDialog</name>
    <message>
        <source>%1 Down</source>
        <translation>%1 vertical</translation>
    </message>
    <message>
        <source>%1 Across</source>
        <translation>%1 horizontal</translation>
    </message>
    <message>
        <source>column %1, row %2 (%3)</source>
        <translation>colonne %1, ligne %2 (%3)</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1.</source>
        <translation>Des réponses qui se croisent mettent des lettres différentes en %1.</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1 squares: %2.</source>
        <translation>Des réponses qui se croisent mettent des lettres différentes dans %1 cases&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1 squares: %2; and %3 more.</source>
        <translation>Des réponses qui se croisent mettent des lettres différentes dans %1 cases&#xa0;: %2&#xa0;; et %3 autres.</translation>
    </message>
    <message>
        <source>%1 Keep the design with these answers? Squares whose letters differ print red.</source>
        <translation>%1 Garder la grille avec ces réponses&#xa0;? Les cases dont les lettres diffèrent s&apos;impriment en rouge.</translation>
    </message>
    <message>
        <source>Design Crossword Puzzle</source>
        <translation>Concevoir la grille de mots croisés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Drag from an empty square to draw a word. Shift+drag from a letter to start a word that crosses it. Right-click a square to cut it from the shape. Double-click a word to give it a clue.</source>
        <translation>Faites glisser depuis une case vide pour tracer un mot. Maj+glisser depuis une lettre commence un mot qui le croise. Un clic droit sur une case la retire de la forme. Double-cliquez sur un mot pour lui donner une définition.</translation>
    </message>
    <message>
        <source>Click a square or press Space to place or remove a block; its partner under the symmetry follows. The arrows move between squares; Edit gives the selected word its clue.</source>
        <translation>Cliquez sur une case ou appuyez sur Espace pour placer ou retirer une case noire&#xa0;; sa symétrique suit. Les flèches passent d&apos;une case à l&apos;autre&#xa0;; Modifier donne sa définition au mot sélectionné.</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>&amp;Cases noires</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>S&amp;ymétrie&#xa0;:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Ta&amp;ille&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New Grid</source>
        <translation>&amp;Nouvelle grille</translation>
    </message>
    <message>
        <source>L&amp;ist...</source>
        <translation>&amp;Liste...</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Remplir</translation>
    </message>
    <message>
        <source>Fill &amp;Again</source>
        <translation>Autre rem&amp;plissage</translation>
    </message>
    <message>
        <source>Clea&amp;r Fill</source>
        <translation>E&amp;ffacer le remplissage</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>Liste de mo&amp;ts&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>Sc&amp;ore minimal&#xa0;:</translation>
    </message>
    <message>
        <source>Every filled word scores at least this, from 0 to 100: higher asks for commoner words</source>
        <translation>Chaque mot placé a au moins ce score, de 0 à 100&#xa0;: plus il est élevé, plus les mots sont courants</translation>
    </message>
    <message>
        <source>No word list is installed: choose a file of words, one word a line</source>
        <translation>Aucune liste de mots n&apos;est installée&#xa0;: choisissez un fichier de mots, un mot par ligne</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Filling the crossword...</source>
        <translation>Remplissage de la grille...</translation>
    </message>
    <message>
        <source>Filling the crossword: %1 s so far...</source>
        <translation>Remplissage de la grille&#xa0;: %1 s écoulées...</translation>
    </message>
    <message>
        <source>Other File...</source>
        <translation>Autre fichier...</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
</context>
<context>
    <name>CrosswordDesignGridWidget</name>
    <message>
        <source>Crossword grid</source>
        <translation>Grille de mots croisés</translation>
    </message>
</context>
<context>
    <name>CrosswordFill</name>
    <message>
        <source>slot %1 Down</source>
        <translation>l&apos;emplacement %1 vertical</translation>
    </message>
    <message>
        <source>slot %1 Across</source>
        <translation>l&apos;emplacement %1 horizontal</translation>
    </message>
    <message>
        <source>the down word at column %1, row %2</source>
        <translation>le mot vertical en colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>the across word at column %1, row %2</source>
        <translation>le mot horizontal en colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>%1 and %2 have different letters where they cross</source>
        <translation>%1 et %2 ont des lettres différentes à leur croisement</translation>
    </message>
    <message>
        <source>Nothing to fill: the crossword has no words</source>
        <translation>Rien à remplir&#xa0;: la grille n&apos;a aucun mot</translation>
    </message>
    <message>
        <source>Nothing to fill: every word already has its answer</source>
        <translation>Rien à remplir&#xa0;: chaque mot a déjà sa réponse</translation>
    </message>
    <message>
        <source>The word list has no words</source>
        <translation>La liste de mots ne contient aucun mot</translation>
    </message>
    <message>
        <source>The time limit must be more than 0 s</source>
        <translation>Le temps limite doit être supérieur à 0 s</translation>
    </message>
    <message>
        <source>The minimum score must be a whole number from 0 to %1</source>
        <translation>Le score minimal doit être un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <source>The word list has no word of %1 letters, which %2 needs</source>
        <translation>La liste de mots n&apos;a aucun mot de %1 lettres, dont %2 a besoin</translation>
    </message>
    <message>
        <source>The word list has only %1 word of %2 letters, too few for the %3 slots of %2 letters</source>
        <translation>La liste de mots n&apos;a que %1 mot de %2 lettres, trop peu pour les %3 emplacements de %2 lettres</translation>
    </message>
    <message>
        <source>The word list has only %1 words of %2 letters, too few for the %3 slots of %2 letters</source>
        <translation>La liste de mots n&apos;a que %1 mots de %2 lettres, trop peu pour les %3 emplacements de %2 lettres</translation>
    </message>
    <message>
        <source>No fill exists: %1</source>
        <translation>Aucun remplissage possible&#xa0;: %1</translation>
    </message>
    <message>
        <source>No fill exists: %1 can take no word from the list scored %2 or more</source>
        <translation>Aucun remplissage possible&#xa0;: %1 ne peut recevoir aucun mot de la liste ayant un score de %2 ou plus</translation>
    </message>
    <message>
        <source>No fill exists: %1 can take no word from the list</source>
        <translation>Aucun remplissage possible&#xa0;: %1 ne peut recevoir aucun mot de la liste</translation>
    </message>
    <message>
        <source>No fill exists: no words of the list scored %1 or more agree at every crossing</source>
        <translation>Aucun remplissage possible&#xa0;: aucun choix de mots de la liste ayant un score de %1 ou plus ne concorde à chaque croisement</translation>
    </message>
    <message>
        <source>No fill exists: no words of the list agree at every crossing</source>
        <translation>Aucun remplissage possible&#xa0;: aucun choix de mots de la liste ne concorde à chaque croisement</translation>
    </message>
    <message>
        <source>No fill found in %1 s</source>
        <translation>Aucun remplissage trouvé en %1 s</translation>
    </message>
    <message>
        <source>The fill was cancelled</source>
        <translation>Le remplissage a été annulé</translation>
    </message>
    <message>
        <source>Average score %1; weakest %2: %3 and %4 more</source>
        <translation>Score moyen %1&#xa0;; le plus faible %2&#xa0;: %3 et %4 autres</translation>
    </message>
    <message>
        <source>Average score %1; weakest %2: %3</source>
        <translation>Score moyen %1&#xa0;; le plus faible %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>CrosswordFromList</name>
    <message>
        <source>&quot;%1&quot; (line %2)</source>
        <translation>«&#xa0;%1&#xa0;» (ligne %2)</translation>
    </message>
    <message>
        <source>This answer could not be connected to the others: %1.</source>
        <translation>Cette réponse n&apos;a pas pu être reliée aux autres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>These answers could not be connected to the others: %1.</source>
        <translation>Ces réponses n&apos;ont pas pu être reliées aux autres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This answer was left out because the grid would pass the %1 × %1 limit: %2.</source>
        <translation>Cette réponse a été laissée de côté, car la grille dépasserait la limite de %1 × %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>These answers were left out because the grid would pass the %1 × %1 limit: %2.</source>
        <translation>Ces réponses ont été laissées de côté, car la grille dépasserait la limite de %1 × %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CrosswordFromListDialog</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Crossword from Word List</source>
        <translation>Mots croisés depuis une liste de mots</translation>
    </message>
    <message>
        <source>&amp;Answers and clues, one a line (answer, then a tab or &quot;:&quot;, then the clue):</source>
        <translation>&amp;Réponses et définitions, une par ligne (la réponse, puis une tabulation ou «&#xa0;:&#xa0;», puis la définition)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Shuffle</source>
        <translation>&amp;Mélanger</translation>
    </message>
    <message>
        <source>Empty squares as black &amp;blocks</source>
        <translation>Cases vides en &amp;noir</translation>
    </message>
    <message>
        <source>&amp;Title over the crossword (none when empty):</source>
        <translation>&amp;Titre au-dessus de la grille (aucun s&apos;il est vide)&#xa0;:</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.csv);;All files (*)</source>
        <translation>Listes de mots (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>CrosswordFromListDialogView</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Ouvrir une liste de mots</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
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
        <translation>Centrale (demi-tour)</translation>
    </message>
    <message>
        <source>Mirror (left to right)</source>
        <translation>Miroir (gauche-droite)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>by</source>
        <translation>sur</translation>
    </message>
</context>
<context>
    <name>CrosswordStylePages</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Quadrillage</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>No program to open PDF files is installed. Install a PDF viewer from your distribution; the manual is the file %1.</source>
        <translation>Aucun programme pour ouvrir les fichiers PDF n&apos;est installé. Installez une visionneuse PDF de votre distribution&#xa0;; le manuel est le fichier %1.</translation>
    </message>
    <message>
        <source>No program to open files with is installed (xdg-open, from the package xdg-utils). Install it; the manual is the file %1.</source>
        <translation>Aucun programme pour ouvrir les fichiers n&apos;est installé (xdg-open, du paquet xdg-utils). Installez-le&#xa0;; le manuel est le fichier %1.</translation>
    </message>
    <message>
        <source>Could not open the help file. Please re-install the program, or contact the vendor</source>
        <translation>Impossible d&apos;ouvrir le manuel. Veuillez réinstaller le programme ou contacter le fournisseur</translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message>
        <source>Nothing was pasted: the clipboard holds no items of a Zentrova document.</source>
        <translation>Rien n&apos;a été collé&#xa0;: le Presse-papiers ne contient aucun élément d&apos;un document Zentrova.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds one item and this document has no room for it (a document holds at most %1 items).</source>
        <translation>Rien n&apos;a été collé&#xa0;: le Presse-papiers contient un élément et ce document n&apos;a pas de place pour lui (un document contient au plus %1 éléments).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds %1 items and this document has room for %2 more (a document holds at most %3 items).</source>
        <translation>Rien n&apos;a été collé&#xa0;: le Presse-papiers contient %1 éléments et ce document n&apos;a de place que pour %2 de plus (un document contient au plus %3 éléments).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds an item of a kind this program does not know (&quot;%1&quot;).</source>
        <translation>Rien n&apos;a été collé&#xa0;: le Presse-papiers contient un élément d&apos;un type que ce programme ne connaît pas («&#xa0;%1&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>EditClueDialog</name>
    <message>
        <source>Edit Clue %1 Down, %2 Letters</source>
        <translation>Modifier la définition %1 vertical, %2 lettres</translation>
    </message>
    <message>
        <source>Edit Clue %1 Across, %2 Letters</source>
        <translation>Modifier la définition %1 horizontal, %2 lettres</translation>
    </message>
    <message>
        <source>Suggested clues come with the whole answer</source>
        <translation>Les définitions suggérées viennent avec la réponse complète</translation>
    </message>
    <message>
        <source>WordNet has no definition of %1 to suggest</source>
        <translation>WordNet n&apos;a aucune définition de %1 à suggérer</translation>
    </message>
    <message>
        <source>&amp;Clue:</source>
        <translation>&amp;Définition&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Réponse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Suggestions&#xa0;:</translation>
    </message>
    <message>
        <source>Your answer has the wrong number of letters</source>
        <translation>Votre réponse n&apos;a pas le bon nombre de lettres</translation>
    </message>
    <message>
        <source>Edit Clue</source>
        <translation>Modifier la définition</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Suggested clues</source>
        <translation>Définitions suggérées</translation>
    </message>
</context>
<context>
    <name>ExcludedWords</name>
    <message>
        <source>Cannot read the excluded words %1: %2</source>
        <translation>Impossible de lire les mots exclus %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <translation>Fichiers bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Métafichiers améliorés (*.emf)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Images (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>ipuz Puzzles (*.ipuz)</source>
        <translation>Grilles ipuz (*.ipuz)</translation>
    </message>
    <message>
        <source>PUZ Crosswords (*.puz)</source>
        <translation>Mots croisés PUZ (*.puz)</translation>
    </message>
    <message>
        <source>Web Pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures, SVG (*.svg)</source>
        <translation>Images objets Zentrova, SVG (*.svg)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures, PNG (*.png)</source>
        <translation>Images objets Zentrova, PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FieldExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier compris entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Insert From File</source>
        <translation>Insérer depuis un fichier</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The title of the dialog asking where a new object picture goes.</extracomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Zentrova Files (*.zvd)</source>
        <translation>Fichiers Zentrova (*.zvd)</translation>
    </message>
    <message>
        <source>Puzzle Files (*.ipuz *.puz)</source>
        <translation>Fichiers de grilles (*.ipuz *.puz)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures (*.svg *.png)</source>
        <translation>Images objets Zentrova (*.svg *.png)</translation>
    </message>
    <message>
        <source>Zentrova Files (*.zvd *.xml)</source>
        <translation>Fichiers Zentrova (*.zvd *.xml)</translation>
    </message>
</context>
<context>
    <name>FileSeries</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FillCrosswords</name>
    <message>
        <source>Crossword %1: %2</source>
        <translation>Grille %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The document holds no crossword to fill</source>
        <translation>Le document ne contient aucune grille de mots croisés à remplir</translation>
    </message>
    <message>
        <source>Nothing to fill: every word of every crossword already has its answer</source>
        <translation>Rien à remplir&#xa0;: chaque mot de chaque grille a déjà sa réponse</translation>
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
        <translation>Utilisation : zentrova [FILE]
              zentrova --convert IN OUT [--puzzle N]
              zentrova --export OUT IN [--puzzle N] [--dpi N]
                       [--solution | --no-solution]
              zentrova --export-object OUT IN
              zentrova --thumbnail IN OUT SIZE
              zentrova /Embedding [PICTURE]
              zentrova --print FILE
              zentrova --print-to PRINTER FILE
              zentrova --wordsearch WORDS OUT [options]
              zentrova --crossword WORDS OUT [options]
              zentrova --fill IN OUT [options]
              zentrova --help
</translation>
    </message>
    <message>
        <source>  FILE               open a document in the window
</source>
        <translation>  FILE               ouvre un document dans la fenêtre
</translation>
    </message>
    <message>
        <source>  --print FILE       print every page of FILE on the default printer
</source>
        <translation>  --print FILE       imprime toutes les pages de FILE sur l&apos;imprimante par
                     défaut
</translation>
    </message>
    <message>
        <source>  --print-to PRINTER FILE
                     print every page of FILE on the printer named PRINTER
</source>
        <translation>  --print-to PRINTER FILE
                     imprime toutes les pages de FILE sur l&apos;imprimante nommée
                     PRINTER
</translation>
    </message>
    <message>
        <source>  --convert IN OUT   read the document IN (a .zvd file or its XML text, an object
                     picture, or a puzzle in .ipuz or .puz) and write OUT: the XML text
                     when OUT ends in .xml, the puzzle when it ends in .ipuz or .puz,
                     a .zvd file otherwise
</source>
        <translation>  --convert IN OUT   lit le document IN (un fichier .zvd ou son texte XML, une
                     image objet, ou une grille au format .ipuz ou .puz) et
                     écrit OUT&#xa0;: le texte XML si OUT se termine par .xml, la
                     grille s&apos;il se termine par .ipuz ou .puz, un fichier .zvd
                     sinon
</translation>
    </message>
    <message>
        <source>  --export OUT IN    write the document IN as OUT, in the format its extension names:
                     .bmp or .emf (the first page), .png or .svg (every page, as
                     OUT-1.png, OUT-2.png, ... when there are several), .pdf (every
                     page), .ipuz or .puz (a puzzle), .html (a web page on which
                     pupils solve the puzzles)
</source>
        <translation>  --export OUT IN    écrit le document IN dans OUT, au format que désigne son
                     extension&#xa0;: .bmp ou .emf (la première page), .png ou .svg
                     (toutes les pages, en OUT-1.png, OUT-2.png, ... s&apos;il y en a
                     plusieurs), .pdf (toutes les pages), .ipuz ou .puz (une
                     grille), .html (une page web sur laquelle les élèves
                     résolvent les grilles)
</translation>
    </message>
    <message>
        <source>  --puzzle N         the N-th crossword or word search of the document, in list
                     order, for .ipuz and .puz (default 1) and .html (default all)
</source>
        <translation>  --puzzle N         la N-ième grille de mots croisés ou de mots mêlés du
                     document, dans l&apos;ordre de la liste, pour .ipuz et .puz
                     (1&#xa0;par défaut) et .html (toutes par défaut)
</translation>
    </message>
    <message>
        <source>  --dpi N            pixels per inch of PNG pages (default 96)
</source>
        <translation>  --dpi N            pixels par pouce des pages PNG (96&#xa0;par défaut)
</translation>
    </message>
    <message>
        <source>  --solution, --no-solution
                     draw puzzles with or without their solution; without either, the
                     preference &quot;Show Solution&quot; decides, as in the window
</source>
        <translation>  --solution, --no-solution
                     dessine les grilles avec ou sans leur solution&#xa0;; sans l&apos;une
                     ni l&apos;autre, c&apos;est la préférence «&#xa0;Afficher la solution&#xa0;»
                     qui décide, comme dans la fenêtre
</translation>
    </message>
    <message>
        <source>  --export-object OUT IN
                     write the whole document IN as an object picture OUT (.svg or .png)
                     that carries the document: opening OUT restores IN
</source>
        <translation>  --export-object OUT IN
                     écrit le document IN entier dans l&apos;image objet OUT (.svg ou
                     .png), qui porte le document&#xa0;: ouvrir OUT restitue IN
</translation>
    </message>
    <message>
        <source>  --thumbnail IN OUT SIZE
                     write the first page of IN as a PNG of at most SIZE pixels a side
</source>
        <translation>  --thumbnail IN OUT SIZE
                     écrit la première page de IN en PNG d&apos;au plus SIZE pixels
                     de côté
</translation>
    </message>
    <message>
        <source>  /Embedding [PICTURE], /Automation [PICTURE]
                     edit the object picture PICTURE (a new object when it does not exist)
</source>
        <translation>  /Embedding [PICTURE], /Automation [PICTURE]
                     modifie l&apos;image objet PICTURE (un nouvel objet si elle
                     n&apos;existe pas)
</translation>
    </message>
    <message>
        <source>Options may stand anywhere on the line; -- ends them.
</source>
        <translation>Les options peuvent se placer n&apos;importe où sur la ligne&#xa0;; -- les termine.
</translation>
    </message>
    <message>
        <source>  --help             show this text
</source>
        <translation>  --help             affiche ce texte
</translation>
    </message>
    <message>
        <source>--solution and --no-solution exclude each other</source>
        <translation>--solution et --no-solution s&apos;excluent mutuellement</translation>
    </message>
    <message>
        <source>--puzzle needs a whole number from 1</source>
        <translation>--puzzle demande un nombre entier à partir de 1</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from %1 to %2</source>
        <translation>--dpi demande un nombre entier de %1 à %2</translation>
    </message>
</context>
<context>
    <name>HeadlessExport</name>
    <message>
        <source>the document has no puzzle %1 (crosswords and word searches count).</source>
        <translation>le document n&apos;a pas de grille %1 (les mots croisés et les mots mêlés comptent).</translation>
    </message>
    <message>
        <source>the puzzle could not be written to %1.
%2</source>
        <translation>la grille n&apos;a pas pu être écrite dans %1.
%2</translation>
    </message>
    <message>
        <source>the web page could not be written to %1.
%2</source>
        <translation>la page web n&apos;a pas pu être écrite dans %1.
%2</translation>
    </message>
    <message>
        <source>%1: the file&apos;s name must end in .bmp, .emf, .png, .svg, .pdf, .ipuz, .puz or .html</source>
        <translation>%1&#xa0;: le nom du fichier doit se terminer par .bmp, .emf, .png, .svg, .pdf, .ipuz, .puz ou .html</translation>
    </message>
    <message>
        <source>the picture could not be written to %1.
%2</source>
        <translation>l&apos;image n&apos;a pas pu être écrite dans %1.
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
                     donne aux réponses vides de chaque grille de mots croisés
                     de IN (ou de la seule grille N) des mots de la liste LIST
                     (un mot par ligne, en UTF-8, «&#xa0;MOT;SCORE&#xa0;» pour lui donner
                     un score de 0 à 100, les mots seuls valant 50&#xa0;; ou une
                     liste installée désignée par sa langue&#xa0;: French, fr,
                     Français&#xa0;; par défaut les mots anglais de scowl notés selon
                     leur fréquence, sinon la première liste installée), chaque
                     mot ayant un score de N ou plus (50&#xa0;par défaut), le
                     meilleur remplissage trouvé d&apos;abord selon son mot le plus
                     faible, puis selon sa moyenne&#xa0;; les mots offensants et ceux
                     de FILE (un par ligne) sont écartés&#xa0;; les réponses saisies
                     sont gardées&#xa0;; écrit OUT en .zvd, .pdf, .ipuz ou .puz (la
                     première grille remplie) et affiche le score moyen du
                     remplissage et ses mots les plus faibles. La même graine
                     (1&#xa0;par défaut) donne le même remplissage&#xa0;; S secondes au
                     plus (10&#xa0;par défaut, jusqu&apos;à 86400). Un PDF montre les
                     solutions sur des pages après celles du document. Les
                     grilles déjà complètes restent telles quelles. Sort avec le
                     code 3, sans rien écrire, quand aucun remplissage n&apos;est
                     trouvé.
</translation>
    </message>
    <message>
        <source>                     --clues gives every empty clue of those crosswords the
                     first definition WordNet has for its answer (clues typed
                     are kept) and says which answers got none.
</source>
        <translation>                     --clues donne à chaque définition vide de ces grilles la
                     première définition que WordNet a pour sa réponse (les
                     définitions saisies sont gardées) et indique les réponses
                     qui n&apos;en ont reçu aucune.
</translation>
    </message>
    <message>
        <source>Usage: zentrova --fill IN OUT [options]
</source>
        <translation>Utilisation : zentrova --fill IN OUT [options]
</translation>
    </message>
    <message>
        <source>Crossword %1 clues: %2 of %3 entries have one (%4 suggested, %5 typed kept)</source>
        <translation>Définitions de la grille %1&#xa0;: %2 entrées sur %3 en ont une (%4 suggérées, %5 saisies gardées)</translation>
    </message>
    <message>
        <source>Clues: %1 of %2 entries have one (%3 suggested, %4 typed kept)</source>
        <translation>Définitions&#xa0;: %1 entrées sur %2 en ont une (%3 suggérées, %4 saisies gardées)</translation>
    </message>
    <message>
        <source>%1 Down %2</source>
        <translation>%1 vertical %2</translation>
    </message>
    <message>
        <source>%1 Across %2</source>
        <translation>%1 horizontal %2</translation>
    </message>
    <message>
        <source>%1; WordNet has none for %2</source>
        <translation>%1&#xa0;; WordNet n&apos;en a aucune pour %2</translation>
    </message>
    <message>
        <source>%1: the file&apos;s name must end in .zvd, .pdf, .ipuz or .puz</source>
        <translation>%1&#xa0;: le nom du fichier doit se terminer par .zvd, .pdf, .ipuz ou .puz</translation>
    </message>
    <message>
        <source>--time-limit must be a number of seconds more than 0 and at most %1</source>
        <translation>--time-limit doit être un nombre de secondes supérieur à 0 et d&apos;au plus %1</translation>
    </message>
    <message>
        <source>--min-score must be a whole number from 0 to %1</source>
        <translation>--min-score doit être un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <source>no word list is installed: give one with --words LIST</source>
        <translation>aucune liste de mots n&apos;est installée&#xa0;: indiquez-en une avec --words LIST</translation>
    </message>
    <message>
        <source>puzzle %1 of %2 is no crossword</source>
        <translation>la grille %1 de %2 n&apos;est pas une grille de mots croisés</translation>
    </message>
    <message>
        <source>the solutions would take %1 past the %2 pages a document holds</source>
        <translation>les solutions feraient dépasser à %1 les %2 pages que peut contenir un document</translation>
    </message>
</context>
<context>
    <name>HeadlessObject</name>
    <message>
        <source>%1: an object picture&apos;s name must end in .svg or .png</source>
        <translation>%1&#xa0;: le nom d&apos;une image objet doit se terminer par .svg ou .png</translation>
    </message>
    <message>
        <source>%1: the thumbnail size must be a number of pixels from 1 to %2</source>
        <translation>%1&#xa0;: la taille de la vignette doit être un nombre de pixels de 1 à %2</translation>
    </message>
    <message>
        <source>%1: the page has no size</source>
        <translation>%1&#xa0;: la page n&apos;a pas de taille</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>La page n&apos;a pas pu être dessinée.</translation>
    </message>
    <message>
        <source>the thumbnail could not be written to %1.
%2</source>
        <translation>la vignette n&apos;a pas pu être écrite dans %1.
%2</translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>The file is not an ipuz puzzle: it names no puzzle kind.</source>
        <translation>Le fichier n&apos;est pas une grille ipuz&#xa0;: il ne nomme aucun type de grille.</translation>
    </message>
    <message>
        <source>The ipuz puzzle gives no dimensions.</source>
        <translation>La grille ipuz ne donne pas de dimensions.</translation>
    </message>
    <message>
        <source>The ipuz puzzle&apos;s dimensions are not two positive whole numbers.</source>
        <translation>Les dimensions de la grille ipuz ne sont pas deux nombres entiers positifs.</translation>
    </message>
    <message>
        <source>The ipuz puzzle&apos;s &quot;%1&quot; grid does not match its dimensions.</source>
        <translation>La grille «&#xa0;%1&#xa0;» du fichier ipuz ne correspond pas à ses dimensions.</translation>
    </message>
    <message>
        <source>(no number)</source>
        <translation>(sans numéro)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 down: &quot;%2&quot;</source>
        <translation>%1 vertical&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 across: &quot;%2&quot;</source>
        <translation>%1 horizontal&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Square %1, %2 has bars on its sides: the puzzle separates its words with bars, which Zentrova&apos;s grids do not have (they separate words with blocks).</source>
        <translation>La case %1, %2 a des barres sur ses côtés&#xa0;: la grille sépare ses mots par des barres, ce que les grilles de Zentrova n&apos;ont pas (elles séparent les mots par des cases noires).</translation>
    </message>
    <message>
        <source>%1 clue could not be placed on the grid, by number or by squares, and is not in the clue lists:%2</source>
        <translation>%1 définition n&apos;a pu être placée sur la grille, ni par son numéro ni par ses cases, et ne figure pas dans les listes de définitions&#xa0;:%2</translation>
    </message>
    <message>
        <source>%1 clues could not be placed on the grid, by number or by squares, and are not in the clue lists:%2</source>
        <translation>%1 définitions n&apos;ont pu être placées sur la grille, ni par leur numéro ni par leurs cases, et ne figurent pas dans les listes de définitions&#xa0;:%2</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; holds the control character %2, which Zentrova cannot keep.</source>
        <translation>Le mot «&#xa0;%1&#xa0;» contient le caractère de contrôle %2, que Zentrova ne peut pas garder.</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is given a square outside the grid.</source>
        <translation>Le mot «&#xa0;%1&#xa0;» reçoit une case hors de la grille.</translation>
    </message>
    <message>
        <source>The squares of the word &quot;%1&quot; do not run in a straight line.</source>
        <translation>Les cases du mot «&#xa0;%1&#xa0;» ne sont pas alignées.</translation>
    </message>
    <message>
        <source>The file is not a valid ipuz puzzle: its JSON is malformed.
%1</source>
        <translation>Le fichier n&apos;est pas une grille ipuz valide&#xa0;: son JSON est mal formé.
%1</translation>
    </message>
    <message>
        <source>The file is not an ipuz puzzle: it holds no puzzle object.</source>
        <translation>Le fichier n&apos;est pas une grille ipuz&#xa0;: il ne contient aucun objet grille.</translation>
    </message>
    <message>
        <source>The ipuz puzzle is of a kind Zentrova does not have (%1). Zentrova reads crosswords and word searches.</source>
        <translation>La grille ipuz est d&apos;un type que Zentrova ne connaît pas (%1). Zentrova lit les mots croisés et les mots mêlés.</translation>
    </message>
    <message>
        <source>The ipuz puzzle could not be read.
%1</source>
        <translation>La grille ipuz n&apos;a pas pu être lue.
%1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Language of menus, dialogs and messages:</source>
        <translation>&amp;Langue des menus, des boîtes de dialogue et des messages&#xa0;:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
</context>
<context>
    <name>LineStylePages</name>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Bordure</translation>
    </message>
    <message>
        <source>Border &amp;Color...</source>
        <translation>&amp;Couleur de la bordure...</translation>
    </message>
    <message>
        <source>Check this box to draw a border around the object</source>
        <translation>Cochez cette case pour tracer une bordure autour de l&apos;objet</translation>
    </message>
    <message>
        <source>Select the border color</source>
        <translation>Choisir la couleur de la bordure</translation>
    </message>
    <message>
        <source>Select the border thickness</source>
        <translation>Choisir l&apos;épaisseur de la bordure</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Quadrillage</translation>
    </message>
    <message>
        <source>Grid &amp;Color...</source>
        <translation>&amp;Couleur du quadrillage...</translation>
    </message>
    <message>
        <source>Check this box to draw a grid inside the object</source>
        <translation>Cochez cette case pour tracer un quadrillage à l&apos;intérieur de l&apos;objet</translation>
    </message>
    <message>
        <source>Select the grid color</source>
        <translation>Choisir la couleur du quadrillage</translation>
    </message>
    <message>
        <source>Select the grid thickness</source>
        <translation>Choisir l&apos;épaisseur du quadrillage</translation>
    </message>
</context>
<context>
    <name>MeasureDialogs</name>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Choose the page size and number of pages in your document. For printed output you should set the page size for the paper you intend to use. For exported output, the page size controls the image size.</source>
        <translation>Choisissez le format des pages et le nombre de pages de votre document. Pour l&apos;impression, réglez le format de page sur celui du papier que vous comptez utiliser. Pour l&apos;exportation, le format de page détermine la taille de l&apos;image.</translation>
    </message>
    <message>
        <source>Page &amp;Size</source>
        <translation>&amp;Format de page</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Number of Pages</source>
        <translation>&amp;Nombre de pages</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>The words the document prints of its own, such as the headings of clue lists.</source>
        <translation>Les mots que le document imprime de lui-même, comme les titres des listes de définitions.</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unités de mesure</translation>
    </message>
    <message>
        <source>Choose your preferred units of measure</source>
        <translation>Choisissez les unités de mesure que vous préférez</translation>
    </message>
    <message>
        <source>Grid settings</source>
        <translation>Grille de placement</translation>
    </message>
    <message>
        <source>Choose the size of the design grid.</source>
        <translation>Choisissez le pas de la grille de placement.</translation>
    </message>
</context>
<context>
    <name>ObjectPictureWriter</name>
    <message>
        <source>The document is too large or too small to be drawn as a picture.</source>
        <translation>Le document est trop grand ou trop petit pour être dessiné sous forme d&apos;image.</translation>
    </message>
    <message>
        <source>The document is too large or too small to be drawn as a picture.
An SVG object picture has no such limit.</source>
        <translation>Le document est trop grand ou trop petit pour être dessiné sous forme d&apos;image.
Une image objet SVG n&apos;a pas cette limite.</translation>
    </message>
    <message>
        <source>The document could not be stored in the picture.</source>
        <translation>Le document n&apos;a pas pu être enregistré dans l&apos;image.</translation>
    </message>
    <message>
        <source>The picture could not be started.</source>
        <translation>L&apos;image n&apos;a pas pu être commencée.</translation>
    </message>
    <message>
        <source>An object picture&apos;s name must end in .svg or .png.</source>
        <translation>Le nom d&apos;une image objet doit se terminer par .svg ou .png.</translation>
    </message>
</context>
<context>
    <name>PageExporter</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Include &amp;answers</source>
        <translation>Inclure les &amp;solutions</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The file could not be written to %1.
%2</source>
        <translation>Le fichier n&apos;a pas pu être écrit dans %1.
%2</translation>
    </message>
    <message>
        <source>The metafile could not be made.</source>
        <translation>Le métafichier n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>Le fichier PDF n&apos;a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the disk or the temporary folder (%1) may be full.</source>
        <translation>Le fichier PDF n&apos;a pas pu être écrit en entier&#xa0;; le disque ou le dossier temporaire (%1) est peut-être plein.</translation>
    </message>
    <message>
        <source>The page is too large or too small to be drawn as a picture.</source>
        <translation>La page est trop grande ou trop petite pour être dessinée sous forme d&apos;image.</translation>
    </message>
</context>
<context>
    <name>PageSetupModel</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Légal US</translation>
    </message>
</context>
<context>
    <name>PictureSizeLimit</name>
    <message>
        <source>The page is too small to be drawn as a picture.</source>
        <translation>La page est trop petite pour être dessinée sous forme d&apos;image.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels; a bitmap can have at most 32767 pixels a side and 200 million pixels in all.
Make the page smaller in Page Setup, or export it as PDF, SVG or an enhanced metafile, which have no such limit.</source>
        <translation>L&apos;image ferait %1 × %2 pixels&#xa0;; une image bitmap peut avoir au plus 32767 pixels de côté et 200 millions de pixels en tout.
Réduisez la page dans Mise en page, ou exportez-la en PDF, en SVG ou en métafichier amélioré, qui n&apos;ont pas cette limite.</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
    <message>
        <source>Paper size and orientation follow the document&apos;s Page Setup.</source>
        <translation>Le format et l&apos;orientation du papier suivent la mise en page du document.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The document could not be printed.</source>
        <translation>Le document n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Include &amp;answers</source>
        <translation>Inclure les &amp;solutions</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
</context>
<context>
    <name>PuzExtras</name>
    <message>
        <source>several letters</source>
        <translation>plusieurs lettres</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>The .puz file is truncated: it ends before its puzzle does.</source>
        <translation>Le fichier .puz est tronqué&#xa0;: il se termine avant sa grille.</translation>
    </message>
    <message>
        <source>The file is not a .puz crossword: its header is missing.</source>
        <translation>Le fichier n&apos;est pas une grille de mots croisés .puz&#xa0;: son en-tête manque.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s grid has no squares.</source>
        <translation>La grille du fichier .puz n&apos;a aucune case.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s solution is locked (scrambled); Zentrova needs the plain solution. Unlock it in the program that locked it first.</source>
        <translation>La solution du fichier .puz est verrouillée (brouillée)&#xa0;; Zentrova a besoin de la solution en clair. Déverrouillez-la d&apos;abord dans le programme qui l&apos;a verrouillée.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s header counts %1 clues, but its grid has %2 words: the count is written in the wrong byte order.</source>
        <translation>L&apos;en-tête du fichier .puz compte %1 définitions, mais sa grille a %2 mots&#xa0;: le compte est écrit dans le mauvais ordre d&apos;octets.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s header counts %1 clues, but its grid has %2 words.</source>
        <translation>L&apos;en-tête du fichier .puz compte %1 définitions, mais sa grille a %2 mots.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s checksums do not match its content, so it may be damaged. The puzzle was read as it stands: check its grid and clues.</source>
        <translation>Les sommes de contrôle du fichier .puz ne correspondent pas à son contenu&#xa0;; il est peut-être endommagé. La grille a été lue telle quelle&#xa0;: vérifiez sa grille et ses définitions.</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>The .puz format holds grids of at most 255 by 255 squares.</source>
        <translation>Le format .puz contient des grilles d&apos;au plus 255 × 255 cases.</translation>
    </message>
    <message>
        <source>The crossword has squares outside its shape, which the .puz format cannot hold. Export it as ipuz instead.</source>
        <translation>La grille a des cases hors de sa forme, ce que le format .puz ne peut pas contenir. Exportez-la plutôt en ipuz.</translation>
    </message>
    <message>
        <source>The .puz format knows only the words that the grid shows: every run of two or more white squares, across and down. This crossword&apos;s words differ from those runs. Export it as ipuz instead.</source>
        <translation>Le format .puz ne connaît que les mots que montre la grille&#xa0;: chaque suite de deux cases blanches ou plus, horizontale et verticale. Les mots de cette grille diffèrent de ces suites. Exportez-la plutôt en ipuz.</translation>
    </message>
    <message>
        <source>Square %1, %2 has no letter; the .puz format needs the whole solution. Fill in every answer first.</source>
        <translation>La case %1, %2 n&apos;a pas de lettre&#xa0;; le format .puz a besoin de la solution complète. Remplissez d&apos;abord toutes les réponses.</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; of square %2, %3 is not in Latin-1, which is all the .puz format can hold.</source>
        <translation>La lettre «&#xa0;%1&#xa0;» de la case %2, %3 n&apos;est pas en Latin-1, seul jeu de caractères que le format .puz peut contenir.</translation>
    </message>
    <message>
        <source>The crossword has more clues than the .puz format can count.</source>
        <translation>La grille a plus de définitions que le format .puz ne peut en compter.</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Grilles</translation>
    </message>
    <message>
        <source>Word search</source>
        <translation>Mots mêlés</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Mots croisés</translation>
    </message>
    <message>
        <source>Word search %1</source>
        <translation>Mots mêlés %1</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Solution %1</translation>
    </message>
    <message>
        <source>&lt;&lt;Words&gt;&gt;</source>
        <translation>«&#xa0;Mots&#xa0;»</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticalement</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontalement</translation>
    </message>
</context>
<context>
    <name>PuzzleFiles</name>
    <message>
        <source>The document holds no crossword or word search to export.</source>
        <translation>Le document ne contient aucune grille de mots croisés ou de mots mêlés à exporter.</translation>
    </message>
</context>
<context>
    <name>PuzzleFormat</name>
    <message>
        <source>An ipuz file holds crosswords and word searches only.</source>
        <translation>Un fichier ipuz ne contient que des mots croisés et des mots mêlés.</translation>
    </message>
    <message>
        <source>A .puz file holds crosswords only; export the word search as ipuz instead.</source>
        <translation>Un fichier .puz ne contient que des mots croisés&#xa0;; exportez plutôt les mots mêlés en ipuz.</translation>
    </message>
</context>
<context>
    <name>PuzzleGeneralPage</name>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>Set the number of characters in the puzzle grid</source>
        <translation>Définir le nombre de caractères de la grille</translation>
    </message>
    <message>
        <source>&amp;Automatic font size</source>
        <translation>Taille de police a&amp;utomatique</translation>
    </message>
    <message>
        <source>Set the font size automatically to match the size of the grid</source>
        <translation>Adapter automatiquement la taille de la police à la taille de la grille</translation>
    </message>
</context>
<context>
    <name>PuzzleImport</name>
    <message>
        <source>Square %1, %2 holds &quot;%3&quot;; a Zentrova square holds one letter.</source>
        <translation>La case %1, %2 contient «&#xa0;%3&#xa0;»&#xa0;; une case de Zentrova contient une seule lettre.</translation>
    </message>
    <message>
        <source>Square %1, %2 holds the control character %3, which is not a letter; a Zentrova square holds one letter.</source>
        <translation>La case %1, %2 contient le caractère de contrôle %3, qui n&apos;est pas une lettre&#xa0;; une case de Zentrova contient une seule lettre.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s grid is %1 by %2 squares; Zentrova holds grids of at most 50 by 50.</source>
        <translation>La grille fait %1 × %2 cases&#xa0;; Zentrova contient des grilles d&apos;au plus 50 × 50.</translation>
    </message>
    <message>
        <source>circled squares</source>
        <translation>des cases cerclées</translation>
    </message>
    <message>
        <source>shaded squares</source>
        <translation>des cases grisées</translation>
    </message>
    <message>
        <source>The puzzle has %1, which Zentrova does not keep; the puzzle was read without them.</source>
        <translation>La grille a %1, que Zentrova ne garde pas&#xa0;; elle a été lue sans elles.</translation>
    </message>
    <message>
        <source>Its name ends in neither .ipuz nor .puz.</source>
        <translation>Son nom ne se termine ni par .ipuz ni par .puz.</translation>
    </message>
    <message>
        <source>The puzzle file %1 could not be opened.
%2</source>
        <translation>Le fichier de grille %1 n&apos;a pas pu être ouvert.
%2</translation>
    </message>
    <message>
        <source>The pasted text could not be read as a puzzle.
%1</source>
        <translation>Le texte collé n&apos;a pas pu être lu comme une grille.
%1</translation>
    </message>
</context>
<context>
    <name>PuzzleShowPage</name>
    <message>
        <source>Show &amp;Clues</source>
        <translation>Afficher les &amp;définitions</translation>
    </message>
    <message>
        <source>Check this box to show the clues</source>
        <translation>Cochez cette case pour afficher les définitions</translation>
    </message>
    <message>
        <source>Show &amp;Puzzle</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Check this box to show the main puzzle grid</source>
        <translation>Cochez cette case pour afficher la grille principale</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Afficher la &amp;solution</translation>
    </message>
    <message>
        <source>Check this box to show the solution to the puzzle</source>
        <translation>Cochez cette case pour afficher la solution de la grille</translation>
    </message>
</context>
<context>
    <name>ResolutionDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Resolution (pixels per inch):</source>
        <translation>&amp;Résolution (pixels par pouce)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SortedLineFile</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>StylePages</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Edit Text Box</source>
        <translation>Modifier la zone de texte</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text Box Properties</source>
        <translation>Propriétés de la zone de texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>TextPage</name>
    <message>
        <source>Edit text box contents</source>
        <translation>Modifier le contenu de la zone de texte</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Centré</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Text C&amp;olor...</source>
        <translation>C&amp;ouleur du texte...</translation>
    </message>
    <message>
        <source>Horizontal justify</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message>
        <source>Select the text font</source>
        <translation>Choisir la police du texte</translation>
    </message>
    <message>
        <source>Select the text color</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
</context>
<context>
    <name>TreePropertyDialog</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Add Item</source>
        <translation>Ajout d&apos;élément</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Edit Properties</source>
        <translation>Modification des propriétés</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Recalc</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Grille de placement</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionnement</translation>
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
        <translation>pouces</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, far more than any Zentrova document.</source>
        <translation>Il dépasse %1 Mo, bien plus que n&apos;importe quel document Zentrova.</translation>
    </message>
</context>
<context>
    <name>WizardDialogs</name>
    <message>
        <source>&amp;Small (7 by 7)</source>
        <translation>&amp;Petite (7 × 7)</translation>
    </message>
    <message>
        <source>&amp;Medium (9 by 9)</source>
        <translation>&amp;Moyenne (9 × 9)</translation>
    </message>
    <message>
        <source>&amp;Large (11 by 11)</source>
        <translation>&amp;Grande (11 × 11)</translation>
    </message>
    <message>
        <source>Zentrova Wizards</source>
        <translation>Assistants Zentrova</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Start a new &amp;Crossword puzzle</source>
        <translation>Commencer une grille de mots &amp;croisés</translation>
    </message>
    <message>
        <source>Start a new &amp;Word search puzzle</source>
        <translation>Commencer une grille de mots &amp;mêlés</translation>
    </message>
    <message>
        <source>Start a new &amp;blank document</source>
        <translation>Commencer un document &amp;vierge</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>What size puzzle would you like?</source>
        <translation>Quelle taille de grille voulez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Daily (15 by 15)</source>
        <translation>Grille du &amp;quotidien (15 × 15)</translation>
    </message>
    <message>
        <source>&amp;Weekend (21 by 21)</source>
        <translation>Grille du &amp;week-end (21 × 21)</translation>
    </message>
    <message>
        <source>Puzzle Style</source>
        <translation>Style de la grille</translation>
    </message>
    <message>
        <source>What style of puzzle would you like?</source>
        <translation>Quel style de grille voulez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Traditional</source>
        <translation>&amp;Traditionnel</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderne</translation>
    </message>
    <message>
        <source>With &amp;Borders</source>
        <translation>&amp;Avec bordures</translation>
    </message>
    <message>
        <source>&amp;No Borders</source>
        <translation>&amp;Sans bordures</translation>
    </message>
    <message>
        <source>Puzzle Arrangement</source>
        <translation>Disposition de la grille</translation>
    </message>
    <message>
        <source>How would you like the puzzle arranged?</source>
        <translation>Comment voulez-vous disposer la grille&#xa0;?</translation>
    </message>
    <message>
        <source>Clues &amp;next to the grid</source>
        <translation>Définitions à &amp;côté de la grille</translation>
    </message>
    <message>
        <source>Clues &amp;under the grid</source>
        <translation>Définitions &amp;sous la grille</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>American English</source>
        <translation>Anglais américain</translation>
    </message>
    <message>
        <source>American English (small)</source>
        <translation>Anglais américain (petit)</translation>
    </message>
    <message>
        <source>American English (large)</source>
        <translation>Anglais américain (grand)</translation>
    </message>
    <message>
        <source>American English (huge)</source>
        <translation>Anglais américain (très grand)</translation>
    </message>
    <message>
        <source>American English (insane)</source>
        <translation>Anglais américain (gigantesque)</translation>
    </message>
    <message>
        <source>British English</source>
        <translation>Anglais britannique</translation>
    </message>
    <message>
        <source>British English (small)</source>
        <translation>Anglais britannique (petit)</translation>
    </message>
    <message>
        <source>British English (large)</source>
        <translation>Anglais britannique (grand)</translation>
    </message>
    <message>
        <source>British English (huge)</source>
        <translation>Anglais britannique (très grand)</translation>
    </message>
    <message>
        <source>British English (insane)</source>
        <translation>Anglais britannique (gigantesque)</translation>
    </message>
    <message>
        <source>Canadian English</source>
        <translation>Anglais canadien</translation>
    </message>
    <message>
        <source>Canadian English (small)</source>
        <translation>Anglais canadien (petit)</translation>
    </message>
    <message>
        <source>Canadian English (large)</source>
        <translation>Anglais canadien (grand)</translation>
    </message>
    <message>
        <source>Canadian English (huge)</source>
        <translation>Anglais canadien (très grand)</translation>
    </message>
    <message>
        <source>Canadian English (insane)</source>
        <translation>Anglais canadien (gigantesque)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>German (traditional spelling)</source>
        <translation>Allemand (orthographe traditionnelle)</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Allemand de Suisse</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugais du Brésil</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Norvégien nynorsk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>The word list %1, line %2 (&quot;%3&quot;): the score after the semicolon must be a whole number from 0 to 100</source>
        <translation>Liste de mots %1, ligne %2 («&#xa0;%3&#xa0;»)&#xa0;: le score après le point-virgule doit être un nombre entier de 0 à 100</translation>
    </message>
    <message>
        <source>The word list %1 has no words of letters only</source>
        <translation>La liste de mots %1 n&apos;a aucun mot fait uniquement de lettres</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: it is larger than %2 MB</source>
        <translation>Impossible de lire la liste de mots %1&#xa0;: elle dépasse %2 Mo</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>Impossible de lire la liste de mots %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>English (scored)</source>
        <translation>Anglais (avec scores)</translation>
    </message>
</context>
<context>
    <name>WordListLanguages</name>
    <message>
        <source>none is installed</source>
        <translation>aucune n&apos;est installée</translation>
    </message>
    <message>
        <source>the installed ones are %1</source>
        <translation>les listes installées sont %1</translation>
    </message>
    <message>
        <source>the installed ones are %1 (or by language: %2)</source>
        <translation>les listes installées sont %1 (ou par langue&#xa0;: %2)</translation>
    </message>
    <message>
        <source>--words %1: no such file, and no installed word list of that language; %2</source>
        <translation>--words %1&#xa0;: aucun fichier de ce nom, ni aucune liste de mots installée dans cette langue&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>WordNet</name>
    <message>
        <source>WordNet&apos;s database is not installed (%1): install the package wordnet-base</source>
        <translation>La base de données de WordNet n&apos;est pas installée (%1)&#xa0;: installez le paquet wordnet-base</translation>
    </message>
    <message>
        <source>WordNet&apos;s database in %1 cannot be read: %2: %3</source>
        <translation>La base de données de WordNet dans %1 ne peut pas être lue&#xa0;: %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Wordsearch</source>
        <translation>Mots mêlés</translation>
    </message>
    <message>
        <source>Edit Wordsearch</source>
        <translation>Modifier les mots mêlés</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>Wordsearch Properties</source>
        <translation>Propriétés des mots mêlés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Puzzle Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Failed to fit this puzzle into the grid Try Redo again, or make the puzzle larger
No place was found for: %1</source>
        <translation>Impossible de faire tenir cette grille. Réessayez avec Recalculer, ou agrandissez la grille
Aucune place n&apos;a été trouvée pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The word [%1] is too long to fit. Make the puzzle at least %2 in size</source>
        <translation>Le mot [%1] est trop long pour tenir. Donnez à la grille une taille d&apos;au moins %2</translation>
    </message>
    <message>
        <source>The hidden message has %1 letters, but only %2 squares are free, so its last letter is left out. Shorten the message, or make the puzzle larger</source>
        <translation>Le message caché a %1 lettres, mais seules %2 cases sont libres&#xa0;: sa dernière lettre est donc laissée de côté. Raccourcissez le message, ou agrandissez la grille</translation>
    </message>
    <message>
        <source>The hidden message has %1 letters, but only %2 squares are free, so its last %3 letters are left out. Shorten the message, or make the puzzle larger</source>
        <translation>Le message caché a %1 lettres, mais seules %2 cases sont libres&#xa0;: ses %3 dernières lettres sont donc laissées de côté. Raccourcissez le message, ou agrandissez la grille</translation>
    </message>
</context>
<context>
    <name>WordSearchBatch</name>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>la ligne %1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line %1 holds the control character %2, which a puzzle cannot keep</source>
        <translation>la ligne %1 contient le caractère de contrôle %2, qu&apos;une grille ne peut pas garder</translation>
    </message>
    <message>
        <source>line %1 holds a word of %2 letters; no grid holds more than %3</source>
        <translation>la ligne %1 contient un mot de %2 lettres&#xa0;; aucune grille ne contient plus de %3</translation>
    </message>
    <message>
        <source>the word list holds no words</source>
        <translation>la liste de mots ne contient aucun mot</translation>
    </message>
    <message>
        <source>the word [%1] has %2 letters, more than a grid of %3 can hold; use --size %2 or more</source>
        <translation>le mot [%1] a %2 lettres, plus que ne peut en contenir une grille de %3&#xa0;; utilisez --size %2 ou plus</translation>
    </message>
</context>
<context>
    <name>WordSearchDesignDialog</name>
    <message>
        <source>Puzzle shape</source>
        <translation>Forme de la grille</translation>
    </message>
    <message>
        <source>Design Word Search Puzzle</source>
        <translation>Concevoir la grille de mots mêlés</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
</context>
<context>
    <name>WordSearchGeneralPage</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Select how difficult the puzzle should be. Difficult puzzles have more diagonal and reversed words.</source>
        <translation>Choisissez la difficulté de la grille. Les grilles difficiles ont plus de mots en diagonale et à l&apos;envers.</translation>
    </message>
    <message>
        <source>&amp;Lower case</source>
        <translation>Mi&amp;nuscules</translation>
    </message>
    <message>
        <source>Check this box to force the puzzle to use lower case characters, rather than upper case</source>
        <translation>Cochez cette case pour que la grille utilise des minuscules plutôt que des majuscules</translation>
    </message>
    <message>
        <source>Hidden me&amp;ssage</source>
        <translation>Message &amp;caché</translation>
    </message>
    <message>
        <source>Its letters fill the free squares row by row, for the pupils to read once every word is found</source>
        <translation>Ses lettres remplissent les cases libres ligne par ligne&#xa0;; les élèves le lisent une fois tous les mots trouvés</translation>
    </message>
</context>
<context>
    <name>WordSearchShowPage</name>
    <message>
        <source>Show &amp;Words</source>
        <translation>Afficher la liste de &amp;mots</translation>
    </message>
    <message>
        <source>Check this box to show the word list</source>
        <translation>Cochez cette case pour afficher la liste de mots</translation>
    </message>
</context>
<context>
    <name>WordsPage</name>
    <message>
        <source>Line %1 of the pasted words holds the control character %2, which a puzzle cannot keep. Remove it and add the word again.</source>
        <translation>La ligne %1 des mots collés contient le caractère de contrôle %2, qu&apos;une grille ne peut pas garder. Retirez-le et ajoutez le mot à nouveau.</translation>
    </message>
    <message>
        <source>The word holds the control character %1, which a puzzle cannot keep. Remove it and add the word again.</source>
        <translation>Le mot contient le caractère de contrôle %1, qu&apos;une grille ne peut pas garder. Retirez-le et ajoutez le mot à nouveau.</translation>
    </message>
    <message>
        <source>Enter a word into the box below and use the Add button to add it to the list.</source>
        <translation>Saisissez un mot dans la zone ci-dessous et cliquez sur le bouton Ajouter pour l&apos;ajouter à la liste.</translation>
    </message>
    <message>
        <source>&amp;Add Word...</source>
        <translation>&amp;Ajouter un mot...</translation>
    </message>
    <message>
        <source>&amp;Remove Word</source>
        <translation>&amp;Retirer le mot</translation>
    </message>
    <message>
        <source>That string is already used in the puzzle</source>
        <translation>Ce mot figure déjà dans la grille</translation>
    </message>
</context>
<context>
    <name>XWordDialogs</name>
    <message>
        <source>Edit Crossword</source>
        <translation>Modifier les mots croisés</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Définitions</translation>
    </message>
    <message>
        <source>Crossword Properties</source>
        <translation>Propriétés des mots croisés</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Puzzle Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>You changed the size of the puzzle and the previous clue design no longer fits. Do you wish to clear the design?</source>
        <translation>Vous avez changé la taille de la grille et la conception précédente des définitions ne convient plus. Voulez-vous effacer la conception&#xa0;?</translation>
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
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
</TS>
