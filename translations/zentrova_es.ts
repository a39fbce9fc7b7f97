<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Zentrova</source>
        <translation>Acerca de Zentrova</translation>
    </message>
    <message>
        <source>If you have any questions, or suggestions for improving this product, please contact us at:</source>
        <translation>Si tiene alguna pregunta o alguna sugerencia para mejorar este producto, escríbanos a:</translation>
    </message>
</context>
<context>
    <name>AnswerList</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>the line holds the control character %1, which a crossword cannot keep.</source>
        <translation>la línea contiene el carácter de control %1, que un crucigrama no puede guardar.</translation>
    </message>
    <message>
        <source>the answer %1 holds &quot;%2&quot;, which is not a letter.</source>
        <translation>la respuesta %1 contiene «%2», que no es una letra.</translation>
    </message>
    <message>
        <source>there is no answer before the clue.</source>
        <translation>no hay ninguna respuesta antes de la pista.</translation>
    </message>
    <message>
        <source>the answer %1 has %2 letters; a crossword holds at most %3.</source>
        <translation>la respuesta %1 tiene %2 letras; un crucigrama admite como máximo %3.</translation>
    </message>
    <message>
        <source>the answer %1 holds a tab, a &quot;:&quot; or a line end, which is not a letter.</source>
        <translation>la respuesta %1 contiene un tabulador, un «:» o un salto de línea, que no son letras.</translation>
    </message>
    <message>
        <source>the text is not UTF-8.</source>
        <translation>el texto no está en UTF-8.</translation>
    </message>
    <message>
        <source>the answer &quot;%1&quot; is already on line %2.</source>
        <translation>la respuesta «%1» ya figura en la línea %2.</translation>
    </message>
    <message>
        <source>The list holds no answers.</source>
        <translation>La lista no contiene ninguna respuesta.</translation>
    </message>
    <message>
        <source>a quoted field has no closing quote.</source>
        <translation>un campo entre comillas no tiene comilla de cierre.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>No file name was given.</source>
        <translation>No se ha indicado ningún nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>BatchArguments</name>
    <message>
        <source>%1 must be a whole number from %2 to %3</source>
        <translation>%1 debe ser un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>--count must be a whole number from 1 to %1 (each puzzle takes a page and four solutions another; a document holds at most %2 pages)</source>
        <translation>--count debe ser un número entero de 1 a %1 (cada pasatiempo ocupa una página y cada cuatro soluciones otra; un documento admite como máximo %2 páginas)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>give the word list and the output file</source>
        <translation>indique la lista de palabras y el archivo de salida</translation>
    </message>
    <message>
        <source>Usage: zentrova %1 WORDS OUT [options]
</source>
        <translation>Uso: zentrova %1 WORDS OUT [opciones]
</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>semilla %1</translation>
    </message>
    <message>
        <source>the word list %1 could not be read: %2</source>
        <translation>no se pudo leer la lista de palabras %1: %2</translation>
    </message>
    <message>
        <source>the word list %1: %2</source>
        <translation>la lista de palabras %1: %2</translation>
    </message>
    <message>
        <source>the PDF could not be written to %1.
%2</source>
        <translation>no se pudo escribir el PDF en %1.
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
                     compone crucigramas a partir de WORDS, un texto UTF-8 (una
                     respuesta por línea, seguida de un tabulador o &apos;:&apos; y su
                     pista) o un archivo CSV (respuesta, pista): cada crucigrama
                     con sus listas de pistas en una página propia (dos si hace
                     falta) y las soluciones en las páginas siguientes; 800 como
                     máximo. OUT es un documento (.zvd), un PDF (.pdf) o, para
                     un solo crucigrama, un pasatiempo .ipuz. --blocks pone en
                     negro las casillas vacías; sin esta opción solo se ven las
                     casillas de las respuestas. --title imprime TEXT encima de
                     cada crucigrama. La semilla se toma del reloj (la misma
                     semilla da los mismos crucigramas). Termina con el código 3
                     cuando una respuesta no encontró sitio (se indica cuál) y
                     con 1 si la lista no es válida.
</translation>
    </message>
    <message>
        <source>--title needs a text to print over the crossword</source>
        <translation>--title necesita un texto que imprimir encima del crucigrama</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .zvd, .pdf or .ipuz</source>
        <translation>%1: el nombre del archivo de salida debe terminar en .zvd, .pdf o .ipuz</translation>
    </message>
    <message>
        <source>an .ipuz file holds one crossword: leave out --count</source>
        <translation>un archivo .ipuz contiene un solo crucigrama: omita --count</translation>
    </message>
    <message>
        <source>%1 of %2 crosswords laid out</source>
        <translation>%1 de %2 crucigramas compuestos</translation>
    </message>
    <message>
        <source>the %1 crosswords of %2 and their solutions need more than the %3 pages a document holds (their clue lists take pages of their own): ask for fewer with --count</source>
        <translation>los %1 crucigramas de %2 y sus soluciones necesitan más de las %3 páginas que admite un documento (sus listas de pistas ocupan páginas propias): pida menos con --count</translation>
    </message>
    <message>
        <source>crossword %1: %2</source>
        <translation>crucigrama %1: %2</translation>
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
                     crea sopas de letras a partir de la lista de palabras WORDS
                     (una palabra por línea, UTF-8; &apos;#&apos; inicia un comentario):
                     cada pasatiempo en una página propia con su lista de
                     palabras y las soluciones en las páginas siguientes. OUT es
                     un documento (.zvd) o un PDF (.pdf). Cuadrícula de N x N
                     (15 por omisión), dificultad media, 1 pasatiempo (800 como
                     máximo), semilla tomada del reloj (la misma semilla da los
                     mismos pasatiempos). Termina con el código 3 cuando una
                     palabra no encontró sitio.
</translation>
    </message>
    <message>
        <source>--difficulty must be easy, medium or hard</source>
        <translation>--difficulty debe ser easy, medium o hard</translation>
    </message>
    <message>
        <source>%1: the output&apos;s name must end in .zvd or .pdf</source>
        <translation>%1: el nombre del archivo de salida debe terminar en .zvd o .pdf</translation>
    </message>
    <message>
        <source>%1 of %2 puzzles laid out</source>
        <translation>%1 de %2 pasatiempos compuestos</translation>
    </message>
    <message>
        <source>puzzle %1: no place was found for %2</source>
        <translation>pasatiempo %1: no se encontró sitio para %2</translation>
    </message>
</context>
<context>
    <name>CFillPage</name>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Relleno</translation>
    </message>
    <message>
        <source>Fill &amp;Color...</source>
        <translation>&amp;Color de relleno...</translation>
    </message>
    <message>
        <source>Check this box for a solid color. Leave it unchecked for no fill.</source>
        <translation>Marque esta casilla para rellenar con un color sólido. Déjela sin marcar para no rellenar.</translation>
    </message>
    <message>
        <source>Select the fill color</source>
        <translation>Seleccione el color de relleno</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The zoom in the status bar: &quot;150%&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Standard</source>
        <extracomment>The toolbar&apos;s name, shown where toolbars are listed.</extracomment>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Respuestas visibles</translation>
    </message>
    <message>
        <source>%1 - Zentrova</source>
        <translation>%1 - Zentrova</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>The interface will be in the chosen language when Zentrova starts again.</source>
        <translation>La interfaz aparecerá en el idioma elegido la próxima vez que inicie Zentrova.</translation>
    </message>
    <message>
        <source>An object picture&apos;s name must end in .svg or .png: %1</source>
        <translation>El nombre de una imagen de objeto debe terminar en .svg o .png: %1</translation>
    </message>
    <message>
        <source>The object picture %1 could not be written.
%2</source>
        <translation>No se pudo escribir la imagen de objeto %1.
%2</translation>
    </message>
    <message>
        <source>The object picture %1 could not be updated; it was left as it was.
%2</source>
        <translation>No se pudo actualizar la imagen de objeto %1; se ha dejado como estaba.
%2</translation>
    </message>
    <message>
        <source>A copy cannot replace the object picture itself: %1</source>
        <translation>Una copia no puede sustituir a la propia imagen de objeto: %1</translation>
    </message>
</context>
<context>
    <name>CZentrovaApp</name>
    <message>
        <source>There is no printer named %1.</source>
        <translation>No hay ninguna impresora llamada %1.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
</context>
<context>
    <name>CZentrovaDoc</name>
    <message>
        <source>Nothing was added: a document holds at most %1 items, and this one is full.</source>
        <translation>No se ha añadido nada: un documento admite como máximo %1 elementos y este ya está lleno.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.
%2</source>
        <translation>No se pudo abrir el archivo %1.
%2</translation>
    </message>
    <message>
        <source>The picture %1 does not contain a Zentrova document.</source>
        <translation>La imagen %1 no contiene ningún documento de Zentrova.</translation>
    </message>
    <message>
        <source>The document could not be saved as %1.
%2</source>
        <translation>No se pudo guardar el documento como %1.
%2</translation>
    </message>
    <message>
        <source>This is not a valid Zentrova file</source>
        <translation>Este no es un archivo de Zentrova válido</translation>
    </message>
</context>
<context>
    <name>ClueListPage</name>
    <message>
        <source>%1 Down   %2 (%3)</source>
        <translation>%1 Vertical   %2 (%3)</translation>
    </message>
    <message>
        <source>%1 Across %2 (%3)</source>
        <translation>%1 Horizontal %2 (%3)</translation>
    </message>
    <message>
        <source>%1 Down   %2 (%3) = %4</source>
        <translation>%1 Vertical   %2 (%3) = %4</translation>
    </message>
    <message>
        <source>%1 Across %2 (%3) = %4</source>
        <translation>%1 Horizontal %2 (%3) = %4</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
</context>
<context>
    <name>ClueListPageView</name>
    <message>
        <source>Clues</source>
        <translation>Pistas</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Select, move and resize items</source>
        <translation>Seleccionar, mover y cambiar el tamaño de los elementos</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Mostrar las páginas completas</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista preliminar</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Cambiar la impresora y las opciones de impresión</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si desea guardar los documentos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rehacer la última acción deshecha</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Cortar la selección y ponerla en el Portapapeles</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copiar la selección y ponerla en el Portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Image</source>
        <translation>Copiar &amp;imagen</translation>
    </message>
    <message>
        <source>Copy image to clipboard</source>
        <translation>Copiar la imagen en el Portapapeles</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Insertar el contenido del Portapapeles</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccio&amp;nar todo</translation>
    </message>
    <message>
        <source>Select every item on the page</source>
        <translation>Seleccionar todos los elementos de la página</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select Puzzle &amp;Group</source>
        <translation>Seleccionar &amp;grupo del pasatiempo</translation>
    </message>
    <message>
        <source>Select the puzzle with its grid, lists and answers</source>
        <translation>Seleccionar el pasatiempo con su cuadrícula, sus listas y sus respuestas</translation>
    </message>
    <message>
        <source>Select Puzzle Group</source>
        <translation>Seleccionar grupo del pasatiempo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>Erase the selection</source>
        <translation>Borrar la selección</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>Edit content</source>
        <translation>Editar el contenido</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Pr&amp;operties...</source>
        <translation>Pr&amp;opiedades...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>De&amp;sign...</source>
        <translation>Di&amp;señar...</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseñar</translation>
    </message>
    <message>
        <source>&amp;Recalc</source>
        <translation>Rec&amp;alcular</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <source>Toggle Status Bar</source>
        <translation>Barra de estado</translation>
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
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Fit &amp;Page</source>
        <translation>Ajustar a la &amp;página</translation>
    </message>
    <message>
        <source>Fit Page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajustar al a&amp;ncho</translation>
    </message>
    <message>
        <source>Fit Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Mostrar &amp;solución</translation>
    </message>
    <message>
        <source>Show the solution in the puzzle grid</source>
        <translation>Mostrar la solución en la cuadrícula del pasatiempo</translation>
    </message>
    <message>
        <source>Show Solution</source>
        <translation>Mostrar solución</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>Choose the language of menus, dialogs and messages</source>
        <translation>Elegir el idioma de los menús, los cuadros de diálogo y los mensajes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>F&amp;orward</source>
        <translation>Traer a&amp;delante</translation>
    </message>
    <message>
        <source>Move selected element forward one</source>
        <translation>Adelantar un puesto el elemento seleccionado</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>B&amp;ack</source>
        <translation>Enviar at&amp;rás</translation>
    </message>
    <message>
        <source>Move selected element back one</source>
        <translation>Retrasar un puesto el elemento seleccionado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>To &amp;Front</source>
        <translation>Traer al &amp;frente</translation>
    </message>
    <message>
        <source>Move selected element to front</source>
        <translation>Traer el elemento seleccionado al frente</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>To &amp;Back</source>
        <translation>Enviar al fo&amp;ndo</translation>
    </message>
    <message>
        <source>Move selected element to back</source>
        <translation>Enviar el elemento seleccionado al fondo</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>Configurar &amp;página...</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>&amp;Grid Settings...</source>
        <translation>Configurar &amp;cuadrícula...</translation>
    </message>
    <message>
        <source>Grid settings</source>
        <translation>Configurar la cuadrícula</translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Configurar cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Units of measure...</source>
        <translation>&amp;Unidades de medida...</translation>
    </message>
    <message>
        <source>Set units of measure</source>
        <translation>Establecer las unidades de medida</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>From &amp;File...</source>
        <translation>Desde &amp;archivo...</translation>
    </message>
    <message>
        <source>Add a puzzle from an ipuz or .puz file</source>
        <translation>Añadir un pasatiempo desde un archivo ipuz o .puz</translation>
    </message>
    <message>
        <source>Insert From File</source>
        <translation>Insertar desde archivo</translation>
    </message>
    <message>
        <source>Select Objects</source>
        <translation>Seleccionar objetos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Displays the help file</source>
        <translation>Mostrar el archivo de ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Zentrova...</source>
        <translation>&amp;Acerca de Zentrova...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Wizards</source>
        <translation>A&amp;sistentes</translation>
    </message>
    <message>
        <source>Show Wizards at startup</source>
        <translation>Mostrar los asistentes al iniciar</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Write the changes into the object picture</source>
        <translation>Escribir los cambios en la imagen de objeto</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Save Copy &amp;As...</source>
        <translation>Guardar c&amp;opia como...</translation>
    </message>
    <message>
        <source>Save a copy of the document as a Zentrova file</source>
        <translation>Guardar una copia del documento como archivo de Zentrova</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>New &amp;Crossword</source>
        <translation>Nuevo &amp;crucigrama</translation>
    </message>
    <message>
        <source>Add New Crossword</source>
        <translation>Añadir un crucigrama nuevo</translation>
    </message>
    <message>
        <source>New Crossword</source>
        <translation>Nuevo crucigrama</translation>
    </message>
    <message>
        <source>Crossword from Word &amp;List...</source>
        <translation>Crucigrama a partir de una &amp;lista de palabras...</translation>
    </message>
    <message>
        <source>Lay out a crossword from a list of answers and clues</source>
        <translation>Componer un crucigrama a partir de una lista de respuestas y pistas</translation>
    </message>
    <message>
        <source>Crossword from Word List</source>
        <translation>Crucigrama a partir de una lista de palabras</translation>
    </message>
    <message>
        <source>Click on the page where the crossword should go</source>
        <translation>Haga clic en la página donde debe ir el crucigrama</translation>
    </message>
    <message>
        <source>Click on the page where the pasted items should go</source>
        <translation>Haga clic en la página donde deben ir los elementos pegados</translation>
    </message>
    <message>
        <source>Click on the page where the new items should go</source>
        <translation>Haga clic en la página donde deben ir los elementos nuevos</translation>
    </message>
    <message>
        <source>New &amp;Text Box</source>
        <translation>Nuevo cuadro de &amp;texto</translation>
    </message>
    <message>
        <source>Add New Text Box</source>
        <translation>Añadir un cuadro de texto nuevo</translation>
    </message>
    <message>
        <source>New Text Box</source>
        <translation>Nuevo cuadro de texto</translation>
    </message>
    <message>
        <source>New &amp;WordSearch</source>
        <translation>Nueva &amp;sopa de letras</translation>
    </message>
    <message>
        <source>Add New WordSearch</source>
        <translation>Añadir una sopa de letras nueva</translation>
    </message>
    <message>
        <source>New WordSearch</source>
        <translation>Nueva sopa de letras</translation>
    </message>
</context>
<context>
    <name>CompoundFile</name>
    <message>
        <source>The file could not be created.</source>
        <translation>No se pudo crear el archivo.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The document could not be written.</source>
        <translation>No se pudo escribir el documento.</translation>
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
        <translation>columna %1, fila %2 (%3)</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1.</source>
        <translation>Las respuestas que se cruzan ponen letras distintas en %1.</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1 squares: %2.</source>
        <translation>Las respuestas que se cruzan ponen letras distintas en %1 casillas: %2.</translation>
    </message>
    <message>
        <source>Crossing answers put different letters in %1 squares: %2; and %3 more.</source>
        <translation>Las respuestas que se cruzan ponen letras distintas en %1 casillas: %2; y %3 más.</translation>
    </message>
    <message>
        <source>%1 Keep the design with these answers? Squares whose letters differ print red.</source>
        <translation>%1 ¿Desea conservar el diseño con estas respuestas? Las casillas con letras distintas se imprimen en rojo.</translation>
    </message>
    <message>
        <source>Design Crossword Puzzle</source>
        <translation>Diseñar crucigrama</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>Drag from an empty square to draw a word. Shift+drag from a letter to start a word that crosses it. Right-click a square to cut it from the shape. Double-click a word to give it a clue.</source>
        <translation>Arrastre desde una casilla vacía para trazar una palabra. Mayús+arrastrar desde una letra empieza una palabra que la cruza. Haga clic con el botón derecho en una casilla para quitarla de la forma. Haga doble clic en una palabra para darle una pista.</translation>
    </message>
    <message>
        <source>Click a square or press Space to place or remove a block; its partner under the symmetry follows. The arrows move between squares; Edit gives the selected word its clue.</source>
        <translation>Haga clic en una casilla o pulse Espacio para poner o quitar una casilla negra; su pareja según la simetría la sigue. Las flechas pasan de una casilla a otra; Editar da su pista a la palabra seleccionada.</translation>
    </message>
    <message>
        <source>&amp;Blocks</source>
        <translation>Casillas ne&amp;gras</translation>
    </message>
    <message>
        <source>S&amp;ymmetry:</source>
        <translation>&amp;Simetría:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>&amp;New Grid</source>
        <translation>&amp;Nueva cuadrícula</translation>
    </message>
    <message>
        <source>L&amp;ist...</source>
        <translation>L&amp;ista...</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Rellenar</translation>
    </message>
    <message>
        <source>Fill &amp;Again</source>
        <translation>Rellenar &amp;de nuevo</translation>
    </message>
    <message>
        <source>Clea&amp;r Fill</source>
        <translation>&amp;Quitar relleno</translation>
    </message>
    <message>
        <source>&amp;Words:</source>
        <translation>&amp;Palabras:</translation>
    </message>
    <message>
        <source>&amp;Minimum score:</source>
        <translation>Puntuación &amp;mínima:</translation>
    </message>
    <message>
        <source>Every filled word scores at least this, from 0 to 100: higher asks for commoner words</source>
        <translation>Cada palabra del relleno puntúa al menos esto, de 0 a 100: cuanto más alto, más corrientes son las palabras</translation>
    </message>
    <message>
        <source>No word list is installed: choose a file of words, one word a line</source>
        <translation>No hay ninguna lista de palabras instalada: elija un archivo de palabras, una palabra por línea</translation>
    </message>
</context>
<context>
    <name>CrosswordDesignDialogView</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Filling the crossword...</source>
        <translation>Rellenando el crucigrama...</translation>
    </message>
    <message>
        <source>Filling the crossword: %1 s so far...</source>
        <translation>Rellenando el crucigrama: %1 s hasta ahora...</translation>
    </message>
    <message>
        <source>Other File...</source>
        <translation>Otro archivo...</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista de palabras</translation>
    </message>
</context>
<context>
    <name>CrosswordDesignGridWidget</name>
    <message>
        <source>Crossword grid</source>
        <translation>Cuadrícula del crucigrama</translation>
    </message>
</context>
<context>
    <name>CrosswordFill</name>
    <message>
        <source>slot %1 Down</source>
        <translation>hueco %1 vertical</translation>
    </message>
    <message>
        <source>slot %1 Across</source>
        <translation>hueco %1 horizontal</translation>
    </message>
    <message>
        <source>the down word at column %1, row %2</source>
        <translation>la palabra vertical de la columna %1, fila %2</translation>
    </message>
    <message>
        <source>the across word at column %1, row %2</source>
        <translation>la palabra horizontal de la columna %1, fila %2</translation>
    </message>
    <message>
        <source>%1 and %2 have different letters where they cross</source>
        <translation>%1 y %2 tienen letras distintas donde se cruzan</translation>
    </message>
    <message>
        <source>Nothing to fill: the crossword has no words</source>
        <translation>No hay nada que rellenar: el crucigrama no tiene palabras</translation>
    </message>
    <message>
        <source>Nothing to fill: every word already has its answer</source>
        <translation>No hay nada que rellenar: todas las palabras ya tienen su respuesta</translation>
    </message>
    <message>
        <source>The word list has no words</source>
        <translation>La lista de palabras no tiene ninguna palabra</translation>
    </message>
    <message>
        <source>The time limit must be more than 0 s</source>
        <translation>El tiempo máximo debe ser mayor que 0 s</translation>
    </message>
    <message>
        <source>The minimum score must be a whole number from 0 to %1</source>
        <translation>La puntuación mínima debe ser un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>The word list has no word of %1 letters, which %2 needs</source>
        <translation>La lista de palabras no tiene ninguna palabra de %1 letras, que necesita %2</translation>
    </message>
    <message>
        <source>The word list has only %1 word of %2 letters, too few for the %3 slots of %2 letters</source>
        <translation>La lista de palabras solo tiene %1 palabra de %2 letras, demasiado pocas para los %3 huecos de %2 letras</translation>
    </message>
    <message>
        <source>The word list has only %1 words of %2 letters, too few for the %3 slots of %2 letters</source>
        <translation>La lista de palabras solo tiene %1 palabras de %2 letras, demasiado pocas para los %3 huecos de %2 letras</translation>
    </message>
    <message>
        <source>No fill exists: %1</source>
        <translation>No existe ningún relleno: %1</translation>
    </message>
    <message>
        <source>No fill exists: %1 can take no word from the list scored %2 or more</source>
        <translation>No existe ningún relleno: en %1 no cabe ninguna palabra de la lista con puntuación de %2 o más</translation>
    </message>
    <message>
        <source>No fill exists: %1 can take no word from the list</source>
        <translation>No existe ningún relleno: en %1 no cabe ninguna palabra de la lista</translation>
    </message>
    <message>
        <source>No fill exists: no words of the list scored %1 or more agree at every crossing</source>
        <translation>No existe ningún relleno: ninguna combinación de palabras de la lista con puntuación de %1 o más coincide en todos los cruces</translation>
    </message>
    <message>
        <source>No fill exists: no words of the list agree at every crossing</source>
        <translation>No existe ningún relleno: ninguna combinación de palabras de la lista coincide en todos los cruces</translation>
    </message>
    <message>
        <source>No fill found in %1 s</source>
        <translation>No se encontró ningún relleno en %1 s</translation>
    </message>
    <message>
        <source>The fill was cancelled</source>
        <translation>Se canceló el relleno</translation>
    </message>
    <message>
        <source>Average score %1; weakest %2: %3 and %4 more</source>
        <translation>Puntuación media %1; las más bajas, %2: %3 y %4 más</translation>
    </message>
    <message>
        <source>Average score %1; weakest %2: %3</source>
        <translation>Puntuación media %1; las más bajas, %2: %3</translation>
    </message>
</context>
<context>
    <name>CrosswordFromList</name>
    <message>
        <source>&quot;%1&quot; (line %2)</source>
        <translation>«%1» (línea %2)</translation>
    </message>
    <message>
        <source>This answer could not be connected to the others: %1.</source>
        <translation>Esta respuesta no se pudo enlazar con las demás: %1.</translation>
    </message>
    <message>
        <source>These answers could not be connected to the others: %1.</source>
        <translation>Estas respuestas no se pudieron enlazar con las demás: %1.</translation>
    </message>
    <message>
        <source>This answer was left out because the grid would pass the %1 × %1 limit: %2.</source>
        <translation>Esta respuesta se ha omitido porque la cuadrícula superaría el límite de %1 × %1: %2.</translation>
    </message>
    <message>
        <source>These answers were left out because the grid would pass the %1 × %1 limit: %2.</source>
        <translation>Estas respuestas se han omitido porque la cuadrícula superaría el límite de %1 × %1: %2.</translation>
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
        <translation>Crucigrama a partir de una lista de palabras</translation>
    </message>
    <message>
        <source>&amp;Answers and clues, one a line (answer, then a tab or &quot;:&quot;, then the clue):</source>
        <translation>&amp;Respuestas y pistas, una por línea (la respuesta, luego un tabulador o «:» y luego la pista):</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Shuffle</source>
        <translation>&amp;Mezclar</translation>
    </message>
    <message>
        <source>Empty squares as black &amp;blocks</source>
        <translation>Casillas vacías en &amp;negro</translation>
    </message>
    <message>
        <source>&amp;Title over the crossword (none when empty):</source>
        <translation>&amp;Título encima del crucigrama (ninguno si se deja vacío):</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.csv);;All files (*)</source>
        <translation>Listas de palabras (*.txt *.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>CrosswordFromListDialogView</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Word List</source>
        <translation>Abrir lista de palabras</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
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
        <translation>Rotacional (media vuelta)</translation>
    </message>
    <message>
        <source>Mirror (left to right)</source>
        <translation>Especular (de izquierda a derecha)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>by</source>
        <translation>por</translation>
    </message>
</context>
<context>
    <name>CrosswordStylePages</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>No program to open PDF files is installed. Install a PDF viewer from your distribution; the manual is the file %1.</source>
        <translation>No hay instalado ningún programa para abrir archivos PDF. Instale un visor de PDF de su distribución; el manual es el archivo %1.</translation>
    </message>
    <message>
        <source>No program to open files with is installed (xdg-open, from the package xdg-utils). Install it; the manual is the file %1.</source>
        <translation>No hay instalado ningún programa para abrir archivos (xdg-open, del paquete xdg-utils). Instálelo; el manual es el archivo %1.</translation>
    </message>
    <message>
        <source>Could not open the help file. Please re-install the program, or contact the vendor</source>
        <translation>No se pudo abrir el archivo de ayuda. Vuelva a instalar el programa o póngase en contacto con el proveedor</translation>
    </message>
</context>
<context>
    <name>DocumentModel</name>
    <message>
        <source>Nothing was pasted: the clipboard holds no items of a Zentrova document.</source>
        <translation>No se ha pegado nada: el Portapapeles no contiene elementos de un documento de Zentrova.</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds one item and this document has no room for it (a document holds at most %1 items).</source>
        <translation>No se ha pegado nada: el Portapapeles contiene un elemento y este documento no tiene sitio para él (un documento admite como máximo %1 elementos).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds %1 items and this document has room for %2 more (a document holds at most %3 items).</source>
        <translation>No se ha pegado nada: el Portapapeles contiene %1 elementos y este documento solo tiene sitio para %2 más (un documento admite como máximo %3 elementos).</translation>
    </message>
    <message>
        <source>Nothing was pasted: the clipboard holds an item of a kind this program does not know (&quot;%1&quot;).</source>
        <translation>No se ha pegado nada: el Portapapeles contiene un elemento de un tipo que este programa no conoce («%1»).</translation>
    </message>
</context>
<context>
    <name>EditClueDialog</name>
    <message>
        <source>Edit Clue %1 Down, %2 Letters</source>
        <translation>Editar pista %1 vertical, %2 letras</translation>
    </message>
    <message>
        <source>Edit Clue %1 Across, %2 Letters</source>
        <translation>Editar pista %1 horizontal, %2 letras</translation>
    </message>
    <message>
        <source>Suggested clues come with the whole answer</source>
        <translation>Las pistas sugeridas aparecen cuando la respuesta está completa</translation>
    </message>
    <message>
        <source>WordNet has no definition of %1 to suggest</source>
        <translation>WordNet no tiene ninguna definición de %1 que sugerir</translation>
    </message>
    <message>
        <source>&amp;Clue:</source>
        <translation>&amp;Pista:</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Respuesta:</translation>
    </message>
    <message>
        <source>&amp;Suggestions:</source>
        <translation>&amp;Sugerencias:</translation>
    </message>
    <message>
        <source>Your answer has the wrong number of letters</source>
        <translation>La respuesta no tiene el número de letras correcto</translation>
    </message>
    <message>
        <source>Edit Clue</source>
        <translation>Editar pista</translation>
    </message>
</context>
<context>
    <name>EditClueDialogView</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Suggested clues</source>
        <translation>Pistas sugeridas</translation>
    </message>
</context>
<context>
    <name>ExcludedWords</name>
    <message>
        <source>Cannot read the excluded words %1: %2</source>
        <translation>No se pueden leer las palabras excluidas %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>Bitmap Files (*.bmp)</source>
        <translation>Archivos de mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Enhanced Metafiles (*.emf)</source>
        <translation>Metarchivos mejorados (*.emf)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG Images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG Images (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>ipuz Puzzles (*.ipuz)</source>
        <translation>Pasatiempos ipuz (*.ipuz)</translation>
    </message>
    <message>
        <source>PUZ Crosswords (*.puz)</source>
        <translation>Crucigramas PUZ (*.puz)</translation>
    </message>
    <message>
        <source>Web Pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures, SVG (*.svg)</source>
        <translation>Imágenes de objeto de Zentrova, SVG (*.svg)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures, PNG (*.png)</source>
        <translation>Imágenes de objeto de Zentrova, PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>FieldExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Escriba un número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Escriba un número entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Escriba un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Escriba un número entero entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Insert From File</source>
        <translation>Insertar desde archivo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The title of the dialog asking where a new object picture goes.</extracomment>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Zentrova Files (*.zvd)</source>
        <translation>Archivos de Zentrova (*.zvd)</translation>
    </message>
    <message>
        <source>Puzzle Files (*.ipuz *.puz)</source>
        <translation>Archivos de pasatiempos (*.ipuz *.puz)</translation>
    </message>
    <message>
        <source>Zentrova Object Pictures (*.svg *.png)</source>
        <translation>Imágenes de objeto de Zentrova (*.svg *.png)</translation>
    </message>
    <message>
        <source>Zentrova Files (*.zvd *.xml)</source>
        <translation>Archivos de Zentrova (*.zvd *.xml)</translation>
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
        <translation>Crucigrama %1: %2</translation>
    </message>
    <message>
        <source>The document holds no crossword to fill</source>
        <translation>El documento no contiene ningún crucigrama que rellenar</translation>
    </message>
    <message>
        <source>Nothing to fill: every word of every crossword already has its answer</source>
        <translation>No hay nada que rellenar: todas las palabras de todos los crucigramas ya tienen su respuesta</translation>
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
        <translation>Uso: zentrova [FILE]
     zentrova --convert IN OUT [--puzzle N]
     zentrova --export OUT IN [--puzzle N] [--dpi N]
                          [--solution | --no-solution]
     zentrova --export-object OUT IN
     zentrova --thumbnail IN OUT SIZE
     zentrova /Embedding [PICTURE]
     zentrova --print FILE
     zentrova --print-to PRINTER FILE
     zentrova --wordsearch WORDS OUT [opciones]
     zentrova --crossword WORDS OUT [opciones]
     zentrova --fill IN OUT [opciones]
     zentrova --help
</translation>
    </message>
    <message>
        <source>  FILE               open a document in the window
</source>
        <translation>  FILE               abre un documento en la ventana
</translation>
    </message>
    <message>
        <source>  --print FILE       print every page of FILE on the default printer
</source>
        <translation>  --print FILE       imprime todas las páginas de FILE en la impresora
                     predeterminada
</translation>
    </message>
    <message>
        <source>  --print-to PRINTER FILE
                     print every page of FILE on the printer named PRINTER
</source>
        <translation>  --print-to PRINTER FILE
                     imprime todas las páginas de FILE en la impresora llamada
                     PRINTER
</translation>
    </message>
    <message>
        <source>  --convert IN OUT   read the document IN (a .zvd file or its XML text, an object
                     picture, or a puzzle in .ipuz or .puz) and write OUT: the XML text
                     when OUT ends in .xml, the puzzle when it ends in .ipuz or .puz,
                     a .zvd file otherwise
</source>
        <translation>  --convert IN OUT   lee el documento IN (un archivo .zvd o su texto XML, una
                     imagen de objeto o un pasatiempo en .ipuz o .puz) y escribe
                     OUT: el texto XML si OUT termina en .xml, el pasatiempo si
                     termina en .ipuz o .puz, y un archivo .zvd en los demás
                     casos
</translation>
    </message>
    <message>
        <source>  --export OUT IN    write the document IN as OUT, in the format its extension names:
                     .bmp or .emf (the first page), .png or .svg (every page, as
                     OUT-1.png, OUT-2.png, ... when there are several), .pdf (every
                     page), .ipuz or .puz (a puzzle), .html (a web page on which
                     pupils solve the puzzles)
</source>
        <translation>  --export OUT IN    escribe el documento IN como OUT, en el formato que indica
                     su extensión: .bmp o .emf (la primera página), .png o .svg
                     (todas las páginas, como OUT-1.png, OUT-2.png, ... si hay
                     varias), .pdf (todas las páginas), .ipuz o .puz (un
                     pasatiempo), .html (una página web en la que los alumnos
                     resuelven los pasatiempos)
</translation>
    </message>
    <message>
        <source>  --puzzle N         the N-th crossword or word search of the document, in list
                     order, for .ipuz and .puz (default 1) and .html (default all)
</source>
        <translation>  --puzzle N         el N-ésimo crucigrama o sopa de letras del documento, por
                     orden, para .ipuz y .puz (1 por omisión) y .html (todos por
                     omisión)
</translation>
    </message>
    <message>
        <source>  --dpi N            pixels per inch of PNG pages (default 96)
</source>
        <translation>  --dpi N            píxeles por pulgada de las páginas PNG (96 por omisión)
</translation>
    </message>
    <message>
        <source>  --solution, --no-solution
                     draw puzzles with or without their solution; without either, the
                     preference &quot;Show Solution&quot; decides, as in the window
</source>
        <translation>  --solution, --no-solution
                     dibuja los pasatiempos con su solución o sin ella; sin
                     ninguna de las dos, decide la preferencia «Mostrar
                     solución», como en la ventana
</translation>
    </message>
    <message>
        <source>  --export-object OUT IN
                     write the whole document IN as an object picture OUT (.svg or .png)
                     that carries the document: opening OUT restores IN
</source>
        <translation>  --export-object OUT IN
                     escribe todo el documento IN como una imagen de objeto OUT
                     (.svg o .png) que lleva el documento dentro: al abrir OUT
                     se recupera IN
</translation>
    </message>
    <message>
        <source>  --thumbnail IN OUT SIZE
                     write the first page of IN as a PNG of at most SIZE pixels a side
</source>
        <translation>  --thumbnail IN OUT SIZE
                     escribe la primera página de IN como un PNG de SIZE píxeles
                     de lado como máximo
</translation>
    </message>
    <message>
        <source>  /Embedding [PICTURE], /Automation [PICTURE]
                     edit the object picture PICTURE (a new object when it does not exist)
</source>
        <translation>  /Embedding [PICTURE], /Automation [PICTURE]
                     edita la imagen de objeto PICTURE (un objeto nuevo si no
                     existe)
</translation>
    </message>
    <message>
        <source>Options may stand anywhere on the line; -- ends them.
</source>
        <translation>Las opciones pueden ir en cualquier lugar de la línea; -- pone fin a ellas.
</translation>
    </message>
    <message>
        <source>  --help             show this text
</source>
        <translation>  --help             muestra este texto
</translation>
    </message>
    <message>
        <source>--solution and --no-solution exclude each other</source>
        <translation>--solution y --no-solution se excluyen mutuamente</translation>
    </message>
    <message>
        <source>--puzzle needs a whole number from 1</source>
        <translation>--puzzle necesita un número entero a partir de 1</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from %1 to %2</source>
        <translation>--dpi necesita un número entero de %1 a %2</translation>
    </message>
</context>
<context>
    <name>HeadlessExport</name>
    <message>
        <source>the document has no puzzle %1 (crosswords and word searches count).</source>
        <translation>el documento no tiene pasatiempo %1 (cuentan los crucigramas y las sopas de letras).</translation>
    </message>
    <message>
        <source>the puzzle could not be written to %1.
%2</source>
        <translation>no se pudo escribir el pasatiempo en %1.
%2</translation>
    </message>
    <message>
        <source>the web page could not be written to %1.
%2</source>
        <translation>no se pudo escribir la página web en %1.
%2</translation>
    </message>
    <message>
        <source>%1: the file&apos;s name must end in .bmp, .emf, .png, .svg, .pdf, .ipuz, .puz or .html</source>
        <translation>%1: el nombre del archivo debe terminar en .bmp, .emf, .png, .svg, .pdf, .ipuz, .puz o .html</translation>
    </message>
    <message>
        <source>the picture could not be written to %1.
%2</source>
        <translation>no se pudo escribir la imagen en %1.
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
                     da a las respuestas vacías de todos los crucigramas de IN
                     (o solo del pasatiempo N) palabras de la lista LIST (una
                     palabra por línea, UTF-8, &quot;PALABRA;PUNTOS&quot; para puntuarla
                     de 0 a 100, las palabras sin puntuación valen 50; o una
                     lista instalada por su idioma: Spanish, es, Español; por
                     omisión las palabras inglesas de scowl puntuadas según lo
                     corrientes que son, si no, la primera lista instalada),
                     cada palabra con N puntos o más (50 por omisión); se elige
                     primero el relleno cuya palabra más débil puntúa más y
                     después el de mejor media; se omiten las palabras ofensivas
                     y las de FILE (una por línea); se conservan las respuestas
                     escritas; escribe OUT como .zvd, .pdf, .ipuz o .puz (el
                     primer crucigrama rellenado) y muestra la puntuación media
                     del relleno y sus palabras más débiles. La misma semilla (1
                     por omisión) da el mismo relleno; S segundos como máximo
                     (10 por omisión, hasta 86400). Un PDF muestra las
                     soluciones en páginas después de las del documento. Los
                     crucigramas ya completos se dejan como están. Termina con
                     el código 3, sin escribir nada, si no se encuentra ningún
                     relleno.
</translation>
    </message>
    <message>
        <source>                     --clues gives every empty clue of those crosswords the
                     first definition WordNet has for its answer (clues typed
                     are kept) and says which answers got none.
</source>
        <translation>                     --clues da a cada pista vacía de esos crucigramas la
                     primera definición que WordNet tiene para su respuesta (se
                     conservan las pistas escritas) e indica qué respuestas no
                     obtuvieron ninguna.
</translation>
    </message>
    <message>
        <source>Usage: zentrova --fill IN OUT [options]
</source>
        <translation>Uso: zentrova --fill IN OUT [opciones]
</translation>
    </message>
    <message>
        <source>Crossword %1 clues: %2 of %3 entries have one (%4 suggested, %5 typed kept)</source>
        <translation>Pistas del crucigrama %1: %2 de %3 entradas tienen una (%4 sugeridas, %5 escritas conservadas)</translation>
    </message>
    <message>
        <source>Clues: %1 of %2 entries have one (%3 suggested, %4 typed kept)</source>
        <translation>Pistas: %1 de %2 entradas tienen una (%3 sugeridas, %4 escritas conservadas)</translation>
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
        <translation>%1; WordNet no tiene ninguna para %2</translation>
    </message>
    <message>
        <source>%1: the file&apos;s name must end in .zvd, .pdf, .ipuz or .puz</source>
        <translation>%1: el nombre del archivo debe terminar en .zvd, .pdf, .ipuz o .puz</translation>
    </message>
    <message>
        <source>--time-limit must be a number of seconds more than 0 and at most %1</source>
        <translation>--time-limit debe ser un número de segundos mayor que 0 y como máximo %1</translation>
    </message>
    <message>
        <source>--min-score must be a whole number from 0 to %1</source>
        <translation>--min-score debe ser un número entero de 0 a %1</translation>
    </message>
    <message>
        <source>no word list is installed: give one with --words LIST</source>
        <translation>no hay ninguna lista de palabras instalada: indique una con --words LIST</translation>
    </message>
    <message>
        <source>puzzle %1 of %2 is no crossword</source>
        <translation>el pasatiempo %1 de %2 no es un crucigrama</translation>
    </message>
    <message>
        <source>the solutions would take %1 past the %2 pages a document holds</source>
        <translation>las soluciones llevarían %1 más allá de las %2 páginas que admite un documento</translation>
    </message>
</context>
<context>
    <name>HeadlessObject</name>
    <message>
        <source>%1: an object picture&apos;s name must end in .svg or .png</source>
        <translation>%1: el nombre de una imagen de objeto debe terminar en .svg o .png</translation>
    </message>
    <message>
        <source>%1: the thumbnail size must be a number of pixels from 1 to %2</source>
        <translation>%1: el tamaño de la miniatura debe ser un número de píxeles de 1 a %2</translation>
    </message>
    <message>
        <source>%1: the page has no size</source>
        <translation>%1: la página no tiene tamaño</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>No se pudo dibujar la página.</translation>
    </message>
    <message>
        <source>the thumbnail could not be written to %1.
%2</source>
        <translation>no se pudo escribir la miniatura en %1.
%2</translation>
    </message>
</context>
<context>
    <name>HeadlessOptions</name>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
</context>
<context>
    <name>IpuzReader</name>
    <message>
        <source>The file is not an ipuz puzzle: it names no puzzle kind.</source>
        <translation>El archivo no es un pasatiempo ipuz: no indica ningún tipo de pasatiempo.</translation>
    </message>
    <message>
        <source>The ipuz puzzle gives no dimensions.</source>
        <translation>El pasatiempo ipuz no indica sus dimensiones.</translation>
    </message>
    <message>
        <source>The ipuz puzzle&apos;s dimensions are not two positive whole numbers.</source>
        <translation>Las dimensiones del pasatiempo ipuz no son dos números enteros positivos.</translation>
    </message>
    <message>
        <source>The ipuz puzzle&apos;s &quot;%1&quot; grid does not match its dimensions.</source>
        <translation>La cuadrícula «%1» del pasatiempo ipuz no coincide con sus dimensiones.</translation>
    </message>
    <message>
        <source>(no number)</source>
        <translation>(sin número)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>%1 down: &quot;%2&quot;</source>
        <translation>%1 vertical: «%2»</translation>
    </message>
    <message>
        <source>%1 across: &quot;%2&quot;</source>
        <translation>%1 horizontal: «%2»</translation>
    </message>
    <message>
        <source>Square %1, %2 has bars on its sides: the puzzle separates its words with bars, which Zentrova&apos;s grids do not have (they separate words with blocks).</source>
        <translation>La casilla %1, %2 tiene barras en sus lados: el pasatiempo separa sus palabras con barras, que las cuadrículas de Zentrova no tienen (separan las palabras con casillas negras).</translation>
    </message>
    <message>
        <source>%1 clue could not be placed on the grid, by number or by squares, and is not in the clue lists:%2</source>
        <translation>%1 pista no se pudo colocar en la cuadrícula, ni por número ni por casillas, y no está en las listas de pistas:%2</translation>
    </message>
    <message>
        <source>%1 clues could not be placed on the grid, by number or by squares, and are not in the clue lists:%2</source>
        <translation>%1 pistas no se pudieron colocar en la cuadrícula, ni por número ni por casillas, y no están en las listas de pistas:%2</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; holds the control character %2, which Zentrova cannot keep.</source>
        <translation>La palabra «%1» contiene el carácter de control %2, que Zentrova no puede guardar.</translation>
    </message>
    <message>
        <source>The word &quot;%1&quot; is given a square outside the grid.</source>
        <translation>A la palabra «%1» se le asigna una casilla fuera de la cuadrícula.</translation>
    </message>
    <message>
        <source>The squares of the word &quot;%1&quot; do not run in a straight line.</source>
        <translation>Las casillas de la palabra «%1» no siguen una línea recta.</translation>
    </message>
    <message>
        <source>The file is not a valid ipuz puzzle: its JSON is malformed.
%1</source>
        <translation>El archivo no es un pasatiempo ipuz válido: su JSON está mal formado.
%1</translation>
    </message>
    <message>
        <source>The file is not an ipuz puzzle: it holds no puzzle object.</source>
        <translation>El archivo no es un pasatiempo ipuz: no contiene ningún objeto de pasatiempo.</translation>
    </message>
    <message>
        <source>The ipuz puzzle is of a kind Zentrova does not have (%1). Zentrova reads crosswords and word searches.</source>
        <translation>El pasatiempo ipuz es de un tipo que Zentrova no tiene (%1). Zentrova lee crucigramas y sopas de letras.</translation>
    </message>
    <message>
        <source>The ipuz puzzle could not be read.
%1</source>
        <translation>No se pudo leer el pasatiempo ipuz.
%1</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Language of menus, dialogs and messages:</source>
        <translation>&amp;Idioma de los menús, los cuadros de diálogo y los mensajes:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>LineStylePages</name>
    <message>
        <source>&amp;Border</source>
        <translation>&amp;Borde</translation>
    </message>
    <message>
        <source>Border &amp;Color...</source>
        <translation>&amp;Color del borde...</translation>
    </message>
    <message>
        <source>Check this box to draw a border around the object</source>
        <translation>Marque esta casilla para dibujar un borde alrededor del objeto</translation>
    </message>
    <message>
        <source>Select the border color</source>
        <translation>Seleccione el color del borde</translation>
    </message>
    <message>
        <source>Select the border thickness</source>
        <translation>Seleccione el grosor del borde</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>Grid &amp;Color...</source>
        <translation>C&amp;olor de la cuadrícula...</translation>
    </message>
    <message>
        <source>Check this box to draw a grid inside the object</source>
        <translation>Marque esta casilla para dibujar una cuadrícula dentro del objeto</translation>
    </message>
    <message>
        <source>Select the grid color</source>
        <translation>Seleccione el color de la cuadrícula</translation>
    </message>
    <message>
        <source>Select the grid thickness</source>
        <translation>Seleccione el grosor de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>MeasureDialogs</name>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Choose the page size and number of pages in your document. For printed output you should set the page size for the paper you intend to use. For exported output, the page size controls the image size.</source>
        <translation>Elija el tamaño de página y el número de páginas del documento. Para imprimir, ajuste el tamaño de página al del papel que vaya a usar. Para exportar, el tamaño de página determina el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>Page &amp;Size</source>
        <translation>&amp;Tamaño de página</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>&amp;Number of Pages</source>
        <translation>&amp;Número de páginas</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The words the document prints of its own, such as the headings of clue lists.</source>
        <translation>Las palabras que el documento imprime por sí mismo, como los encabezados de las listas de pistas.</translation>
    </message>
    <message>
        <source>Units of Measure</source>
        <translation>Unidades de medida</translation>
    </message>
    <message>
        <source>Choose your preferred units of measure</source>
        <translation>Elija sus unidades de medida preferidas</translation>
    </message>
    <message>
        <source>Grid settings</source>
        <translation>Configuración de la cuadrícula</translation>
    </message>
    <message>
        <source>Choose the size of the design grid.</source>
        <translation>Elija el tamaño de la cuadrícula de diseño.</translation>
    </message>
</context>
<context>
    <name>ObjectPictureWriter</name>
    <message>
        <source>The document is too large or too small to be drawn as a picture.</source>
        <translation>El documento es demasiado grande o demasiado pequeño para dibujarlo como imagen.</translation>
    </message>
    <message>
        <source>The document is too large or too small to be drawn as a picture.
An SVG object picture has no such limit.</source>
        <translation>El documento es demasiado grande o demasiado pequeño para dibujarlo como imagen.
Una imagen de objeto SVG no tiene ese límite.</translation>
    </message>
    <message>
        <source>The document could not be stored in the picture.</source>
        <translation>No se pudo guardar el documento dentro de la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be started.</source>
        <translation>No se pudo empezar la imagen.</translation>
    </message>
    <message>
        <source>An object picture&apos;s name must end in .svg or .png.</source>
        <translation>El nombre de una imagen de objeto debe terminar en .svg o .png.</translation>
    </message>
</context>
<context>
    <name>PageExporter</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Include &amp;answers</source>
        <translation>&amp;Incluir las respuestas</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The file could not be written to %1.
%2</source>
        <translation>No se pudo escribir el archivo en %1.
%2</translation>
    </message>
    <message>
        <source>The metafile could not be made.</source>
        <translation>No se pudo crear el metarchivo.</translation>
    </message>
    <message>
        <source>The PDF file could not be started.</source>
        <translation>No se pudo empezar el archivo PDF.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the disk or the temporary folder (%1) may be full.</source>
        <translation>No se pudo escribir el archivo PDF completo; puede que el disco o la carpeta temporal (%1) estén llenos.</translation>
    </message>
    <message>
        <source>The page is too large or too small to be drawn as a picture.</source>
        <translation>La página es demasiado grande o demasiado pequeña para dibujarla como imagen.</translation>
    </message>
</context>
<context>
    <name>PageSetupModel</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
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
        <translation>La página es demasiado pequeña para dibujarla como imagen.</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels; a bitmap can have at most 32767 pixels a side and 200 million pixels in all.
Make the page smaller in Page Setup, or export it as PDF, SVG or an enhanced metafile, which have no such limit.</source>
        <translation>La imagen tendría %1 x %2 píxeles; un mapa de bits admite como máximo 32767 píxeles de lado y 200 millones de píxeles en total.
Reduzca la página en Configurar página, o expórtela como PDF, SVG o metarchivo mejorado, que no tienen ese límite.</translation>
    </message>
</context>
<context>
    <name>PrintSetupDialog</name>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>&amp;Printer:</source>
        <translation>&amp;Impresora:</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>No hay ninguna impresora instalada.</translation>
    </message>
    <message>
        <source>Paper size and orientation follow the document&apos;s Page Setup.</source>
        <translation>El tamaño y la orientación del papel siguen la configuración de página del documento.</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>The document could not be printed.</source>
        <translation>No se pudo imprimir el documento.</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Include &amp;answers</source>
        <translation>&amp;Incluir las respuestas</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista preliminar</translation>
    </message>
</context>
<context>
    <name>PuzExtras</name>
    <message>
        <source>several letters</source>
        <translation>varias letras</translation>
    </message>
</context>
<context>
    <name>PuzReader</name>
    <message>
        <source>The .puz file is truncated: it ends before its puzzle does.</source>
        <translation>El archivo .puz está truncado: termina antes que su pasatiempo.</translation>
    </message>
    <message>
        <source>The file is not a .puz crossword: its header is missing.</source>
        <translation>El archivo no es un crucigrama .puz: le falta la cabecera.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s grid has no squares.</source>
        <translation>La cuadrícula del archivo .puz no tiene casillas.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s solution is locked (scrambled); Zentrova needs the plain solution. Unlock it in the program that locked it first.</source>
        <translation>La solución del archivo .puz está bloqueada (codificada); Zentrova necesita la solución sin codificar. Desbloquéela primero en el programa que la bloqueó.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s header counts %1 clues, but its grid has %2 words: the count is written in the wrong byte order.</source>
        <translation>La cabecera del archivo .puz cuenta %1 pistas, pero su cuadrícula tiene %2 palabras: el número está escrito con el orden de bytes equivocado.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s header counts %1 clues, but its grid has %2 words.</source>
        <translation>La cabecera del archivo .puz cuenta %1 pistas, pero su cuadrícula tiene %2 palabras.</translation>
    </message>
    <message>
        <source>The .puz file&apos;s checksums do not match its content, so it may be damaged. The puzzle was read as it stands: check its grid and clues.</source>
        <translation>Las sumas de comprobación del archivo .puz no coinciden con su contenido, así que puede estar dañado. El pasatiempo se ha leído tal cual: revise su cuadrícula y sus pistas.</translation>
    </message>
</context>
<context>
    <name>PuzWriter</name>
    <message>
        <source>The .puz format holds grids of at most 255 by 255 squares.</source>
        <translation>El formato .puz admite cuadrículas de 255 por 255 casillas como máximo.</translation>
    </message>
    <message>
        <source>The crossword has squares outside its shape, which the .puz format cannot hold. Export it as ipuz instead.</source>
        <translation>El crucigrama tiene casillas fuera de su forma, que el formato .puz no puede guardar. Expórtelo como ipuz.</translation>
    </message>
    <message>
        <source>The .puz format knows only the words that the grid shows: every run of two or more white squares, across and down. This crossword&apos;s words differ from those runs. Export it as ipuz instead.</source>
        <translation>El formato .puz solo conoce las palabras que muestra la cuadrícula: cada tramo de dos o más casillas blancas, en horizontal y en vertical. Las palabras de este crucigrama no coinciden con esos tramos. Expórtelo como ipuz.</translation>
    </message>
    <message>
        <source>Square %1, %2 has no letter; the .puz format needs the whole solution. Fill in every answer first.</source>
        <translation>La casilla %1, %2 no tiene letra; el formato .puz necesita la solución completa. Rellene antes todas las respuestas.</translation>
    </message>
    <message>
        <source>The letter &quot;%1&quot; of square %2, %3 is not in Latin-1, which is all the .puz format can hold.</source>
        <translation>La letra «%1» de la casilla %2, %3 no está en Latin-1, que es todo lo que admite el formato .puz.</translation>
    </message>
    <message>
        <source>The crossword has more clues than the .puz format can count.</source>
        <translation>El crucigrama tiene más pistas de las que el formato .puz puede contar.</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>Text Box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Puzzles</source>
        <translation>Pasatiempos</translation>
    </message>
    <message>
        <source>Word search</source>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>Crossword</source>
        <translation>Crucigrama</translation>
    </message>
    <message>
        <source>Word search %1</source>
        <translation>Sopa de letras %1</translation>
    </message>
    <message>
        <source>Solution %1</source>
        <translation>Solución %1</translation>
    </message>
    <message>
        <source>&lt;&lt;Words&gt;&gt;</source>
        <translation>&lt;&lt;Palabras&gt;&gt;</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verticales</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Horizontales</translation>
    </message>
</context>
<context>
    <name>PuzzleFiles</name>
    <message>
        <source>The document holds no crossword or word search to export.</source>
        <translation>El documento no contiene ningún crucigrama ni sopa de letras que exportar.</translation>
    </message>
</context>
<context>
    <name>PuzzleFormat</name>
    <message>
        <source>An ipuz file holds crosswords and word searches only.</source>
        <translation>Un archivo ipuz solo admite crucigramas y sopas de letras.</translation>
    </message>
    <message>
        <source>A .puz file holds crosswords only; export the word search as ipuz instead.</source>
        <translation>Un archivo .puz solo admite crucigramas; exporte la sopa de letras como ipuz.</translation>
    </message>
</context>
<context>
    <name>PuzzleGeneralPage</name>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Ancho</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>A&amp;lto</translation>
    </message>
    <message>
        <source>Set the number of characters in the puzzle grid</source>
        <translation>Establezca el número de caracteres de la cuadrícula del pasatiempo</translation>
    </message>
    <message>
        <source>&amp;Automatic font size</source>
        <translation>Tamaño de fuente a&amp;utomático</translation>
    </message>
    <message>
        <source>Set the font size automatically to match the size of the grid</source>
        <translation>Ajustar automáticamente el tamaño de fuente al tamaño de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>PuzzleImport</name>
    <message>
        <source>Square %1, %2 holds &quot;%3&quot;; a Zentrova square holds one letter.</source>
        <translation>La casilla %1, %2 contiene «%3»; una casilla de Zentrova contiene una sola letra.</translation>
    </message>
    <message>
        <source>Square %1, %2 holds the control character %3, which is not a letter; a Zentrova square holds one letter.</source>
        <translation>La casilla %1, %2 contiene el carácter de control %3, que no es una letra; una casilla de Zentrova contiene una sola letra.</translation>
    </message>
    <message>
        <source>The puzzle&apos;s grid is %1 by %2 squares; Zentrova holds grids of at most 50 by 50.</source>
        <translation>La cuadrícula del pasatiempo es de %1 por %2 casillas; Zentrova admite cuadrículas de 50 por 50 como máximo.</translation>
    </message>
    <message>
        <source>circled squares</source>
        <translation>casillas con círculo</translation>
    </message>
    <message>
        <source>shaded squares</source>
        <translation>casillas sombreadas</translation>
    </message>
    <message>
        <source>The puzzle has %1, which Zentrova does not keep; the puzzle was read without them.</source>
        <translation>El pasatiempo tiene %1, que Zentrova no conserva; se ha leído el pasatiempo sin ellas.</translation>
    </message>
    <message>
        <source>Its name ends in neither .ipuz nor .puz.</source>
        <translation>Su nombre no termina en .ipuz ni en .puz.</translation>
    </message>
    <message>
        <source>The puzzle file %1 could not be opened.
%2</source>
        <translation>No se pudo abrir el archivo de pasatiempo %1.
%2</translation>
    </message>
    <message>
        <source>The pasted text could not be read as a puzzle.
%1</source>
        <translation>El texto pegado no se pudo leer como pasatiempo.
%1</translation>
    </message>
</context>
<context>
    <name>PuzzleShowPage</name>
    <message>
        <source>Show &amp;Clues</source>
        <translation>Mostrar &amp;pistas</translation>
    </message>
    <message>
        <source>Check this box to show the clues</source>
        <translation>Marque esta casilla para mostrar las pistas</translation>
    </message>
    <message>
        <source>Show &amp;Puzzle</source>
        <translation>Mostrar &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Check this box to show the main puzzle grid</source>
        <translation>Marque esta casilla para mostrar la cuadrícula principal del pasatiempo</translation>
    </message>
    <message>
        <source>Show &amp;Solution</source>
        <translation>Mostrar &amp;solución</translation>
    </message>
    <message>
        <source>Check this box to show the solution to the puzzle</source>
        <translation>Marque esta casilla para mostrar la solución del pasatiempo</translation>
    </message>
</context>
<context>
    <name>ResolutionDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Resolution (pixels per inch):</source>
        <translation>&amp;Resolución (píxeles por pulgada):</translation>
    </message>
</context>
<context>
    <name>SortedLineFile</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>StylePages</name>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>Edit Text Box</source>
        <translation>Editar cuadro de texto</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text Box Properties</source>
        <translation>Propiedades del cuadro de texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>TextPage</name>
    <message>
        <source>Edit text box contents</source>
        <translation>Edite el contenido del cuadro de texto</translation>
    </message>
</context>
<context>
    <name>TextStylePage</name>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Centro</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>Text C&amp;olor...</source>
        <translation>C&amp;olor del texto...</translation>
    </message>
    <message>
        <source>Horizontal justify</source>
        <translation>Alineación horizontal</translation>
    </message>
    <message>
        <source>Select the text font</source>
        <translation>Seleccione la fuente del texto</translation>
    </message>
    <message>
        <source>Select the text color</source>
        <translation>Seleccione el color del texto</translation>
    </message>
</context>
<context>
    <name>TreePropertyDialog</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Properties</source>
        <translation>Editar propiedades</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseñar</translation>
    </message>
    <message>
        <source>Recalc</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Grid Settings</source>
        <translation>Configurar cuadrícula</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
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
        <translation>pulgadas</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>It is larger than %1 MB, far more than any Zentrova document.</source>
        <translation>Ocupa más de %1 MB, mucho más que cualquier documento de Zentrova.</translation>
    </message>
</context>
<context>
    <name>WizardDialogs</name>
    <message>
        <source>&amp;Small (7 by 7)</source>
        <translation>&amp;Pequeño (7 por 7)</translation>
    </message>
    <message>
        <source>&amp;Medium (9 by 9)</source>
        <translation>&amp;Mediano (9 por 9)</translation>
    </message>
    <message>
        <source>&amp;Large (11 by 11)</source>
        <translation>&amp;Grande (11 por 11)</translation>
    </message>
    <message>
        <source>Zentrova Wizards</source>
        <translation>Asistentes de Zentrova</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Start a new &amp;Crossword puzzle</source>
        <translation>Empezar un &amp;crucigrama nuevo</translation>
    </message>
    <message>
        <source>Start a new &amp;Word search puzzle</source>
        <translation>Empezar una &amp;sopa de letras nueva</translation>
    </message>
    <message>
        <source>Start a new &amp;blank document</source>
        <translation>Empezar un documento en &amp;blanco</translation>
    </message>
    <message>
        <source>Puzzle Size</source>
        <translation>Tamaño del pasatiempo</translation>
    </message>
    <message>
        <source>What size puzzle would you like?</source>
        <translation>¿De qué tamaño desea el pasatiempo?</translation>
    </message>
    <message>
        <source>&amp;Daily (15 by 15)</source>
        <translation>&amp;Diario (15 por 15)</translation>
    </message>
    <message>
        <source>&amp;Weekend (21 by 21)</source>
        <translation>&amp;Fin de semana (21 por 21)</translation>
    </message>
    <message>
        <source>Puzzle Style</source>
        <translation>Estilo del pasatiempo</translation>
    </message>
    <message>
        <source>What style of puzzle would you like?</source>
        <translation>¿Qué estilo de pasatiempo desea?</translation>
    </message>
    <message>
        <source>&amp;Traditional</source>
        <translation>&amp;Tradicional</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderno</translation>
    </message>
    <message>
        <source>With &amp;Borders</source>
        <translation>&amp;Con bordes</translation>
    </message>
    <message>
        <source>&amp;No Borders</source>
        <translation>&amp;Sin bordes</translation>
    </message>
    <message>
        <source>Puzzle Arrangement</source>
        <translation>Disposición del pasatiempo</translation>
    </message>
    <message>
        <source>How would you like the puzzle arranged?</source>
        <translation>¿Cómo desea disponer el pasatiempo?</translation>
    </message>
    <message>
        <source>Clues &amp;next to the grid</source>
        <translation>Pistas &amp;junto a la cuadrícula</translation>
    </message>
    <message>
        <source>Clues &amp;under the grid</source>
        <translation>Pistas &amp;debajo de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>WordListFiles</name>
    <message>
        <source>American English</source>
        <translation>Inglés americano</translation>
    </message>
    <message>
        <source>American English (small)</source>
        <translation>Inglés americano (lista pequeña)</translation>
    </message>
    <message>
        <source>American English (large)</source>
        <translation>Inglés americano (lista grande)</translation>
    </message>
    <message>
        <source>American English (huge)</source>
        <translation>Inglés americano (lista enorme)</translation>
    </message>
    <message>
        <source>American English (insane)</source>
        <translation>Inglés americano (lista descomunal)</translation>
    </message>
    <message>
        <source>British English</source>
        <translation>Inglés británico</translation>
    </message>
    <message>
        <source>British English (small)</source>
        <translation>Inglés británico (lista pequeña)</translation>
    </message>
    <message>
        <source>British English (large)</source>
        <translation>Inglés británico (lista grande)</translation>
    </message>
    <message>
        <source>British English (huge)</source>
        <translation>Inglés británico (lista enorme)</translation>
    </message>
    <message>
        <source>British English (insane)</source>
        <translation>Inglés británico (lista descomunal)</translation>
    </message>
    <message>
        <source>Canadian English</source>
        <translation>Inglés canadiense</translation>
    </message>
    <message>
        <source>Canadian English (small)</source>
        <translation>Inglés canadiense (lista pequeña)</translation>
    </message>
    <message>
        <source>Canadian English (large)</source>
        <translation>Inglés canadiense (lista grande)</translation>
    </message>
    <message>
        <source>Canadian English (huge)</source>
        <translation>Inglés canadiense (lista enorme)</translation>
    </message>
    <message>
        <source>Canadian English (insane)</source>
        <translation>Inglés canadiense (lista descomunal)</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>German (traditional spelling)</source>
        <translation>Alemán (ortografía tradicional)</translation>
    </message>
    <message>
        <source>Swiss German</source>
        <translation>Alemán suizo</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Brazilian Portuguese</source>
        <translation>Portugués de Brasil</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Norwegian Bokmål</source>
        <translation>Noruego bokmål</translation>
    </message>
    <message>
        <source>Norwegian Nynorsk</source>
        <translation>Noruego nynorsk</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>The word list %1, line %2 (&quot;%3&quot;): the score after the semicolon must be a whole number from 0 to 100</source>
        <translation>La lista de palabras %1, línea %2 («%3»): la puntuación tras el punto y coma debe ser un número entero de 0 a 100</translation>
    </message>
    <message>
        <source>The word list %1 has no words of letters only</source>
        <translation>La lista de palabras %1 no tiene ninguna palabra formada solo por letras</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: it is larger than %2 MB</source>
        <translation>No se puede leer la lista de palabras %1: ocupa más de %2 MB</translation>
    </message>
    <message>
        <source>Cannot read the word list %1: %2</source>
        <translation>No se puede leer la lista de palabras %1: %2</translation>
    </message>
    <message>
        <source>English (scored)</source>
        <translation>Inglés (puntuado)</translation>
    </message>
</context>
<context>
    <name>WordListLanguages</name>
    <message>
        <source>none is installed</source>
        <translation>no hay ninguna instalada</translation>
    </message>
    <message>
        <source>the installed ones are %1</source>
        <translation>las instaladas son %1</translation>
    </message>
    <message>
        <source>the installed ones are %1 (or by language: %2)</source>
        <translation>las instaladas son %1 (o por idioma: %2)</translation>
    </message>
    <message>
        <source>--words %1: no such file, and no installed word list of that language; %2</source>
        <translation>--words %1: no existe ese archivo ni ninguna lista de palabras instalada de ese idioma; %2</translation>
    </message>
</context>
<context>
    <name>WordNet</name>
    <message>
        <source>WordNet&apos;s database is not installed (%1): install the package wordnet-base</source>
        <translation>La base de datos de WordNet no está instalada (%1): instale el paquete wordnet-base</translation>
    </message>
    <message>
        <source>WordNet&apos;s database in %1 cannot be read: %2: %3</source>
        <translation>No se puede leer la base de datos de WordNet en %1: %2: %3</translation>
    </message>
</context>
<context>
    <name>WordSearch</name>
    <message>
        <source>Wordsearch</source>
        <translation>Sopa de letras</translation>
    </message>
    <message>
        <source>Edit Wordsearch</source>
        <translation>Editar sopa de letras</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Wordsearch Properties</source>
        <translation>Propiedades de la sopa de letras</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Puzzle Grid</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Failed to fit this puzzle into the grid Try Redo again, or make the puzzle larger
No place was found for: %1</source>
        <translation>No se pudo encajar este pasatiempo en la cuadrícula. Pruebe otra vez con Rehacer o haga el pasatiempo más grande
No se encontró sitio para: %1</translation>
    </message>
    <message>
        <source>The word [%1] is too long to fit. Make the puzzle at least %2 in size</source>
        <translation>La palabra [%1] es demasiado larga para caber. Haga el pasatiempo de %2 como mínimo</translation>
    </message>
    <message>
        <source>The hidden message has %1 letters, but only %2 squares are free, so its last letter is left out. Shorten the message, or make the puzzle larger</source>
        <translation>El mensaje oculto tiene %1 letras, pero solo quedan %2 casillas libres, así que se omite su última letra. Acorte el mensaje o haga el pasatiempo más grande</translation>
    </message>
    <message>
        <source>The hidden message has %1 letters, but only %2 squares are free, so its last %3 letters are left out. Shorten the message, or make the puzzle larger</source>
        <translation>El mensaje oculto tiene %1 letras, pero solo quedan %2 casillas libres, así que se omiten sus %3 últimas letras. Acorte el mensaje o haga el pasatiempo más grande</translation>
    </message>
</context>
<context>
    <name>WordSearchBatch</name>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation>la línea %1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>line %1 holds the control character %2, which a puzzle cannot keep</source>
        <translation>la línea %1 contiene el carácter de control %2, que un pasatiempo no puede guardar</translation>
    </message>
    <message>
        <source>line %1 holds a word of %2 letters; no grid holds more than %3</source>
        <translation>la línea %1 contiene una palabra de %2 letras; ninguna cuadrícula admite más de %3</translation>
    </message>
    <message>
        <source>the word list holds no words</source>
        <translation>la lista de palabras no contiene ninguna palabra</translation>
    </message>
    <message>
        <source>the word [%1] has %2 letters, more than a grid of %3 can hold; use --size %2 or more</source>
        <translation>la palabra [%1] tiene %2 letras, más de las que caben en una cuadrícula de %3; use --size %2 o más</translation>
    </message>
</context>
<context>
    <name>WordSearchDesignDialog</name>
    <message>
        <source>Puzzle shape</source>
        <translation>Forma del pasatiempo</translation>
    </message>
    <message>
        <source>Design Word Search Puzzle</source>
        <translation>Diseñar sopa de letras</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Limpiar</translation>
    </message>
</context>
<context>
    <name>WordSearchGeneralPage</name>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Select how difficult the puzzle should be. Difficult puzzles have more diagonal and reversed words.</source>
        <translation>Seleccione la dificultad del pasatiempo. Los pasatiempos difíciles tienen más palabras en diagonal y del revés.</translation>
    </message>
    <message>
        <source>&amp;Lower case</source>
        <translation>Letras m&amp;inúsculas</translation>
    </message>
    <message>
        <source>Check this box to force the puzzle to use lower case characters, rather than upper case</source>
        <translation>Marque esta casilla para que el pasatiempo use letras minúsculas en lugar de mayúsculas</translation>
    </message>
    <message>
        <source>Hidden me&amp;ssage</source>
        <translation>Mensaje &amp;oculto</translation>
    </message>
    <message>
        <source>Its letters fill the free squares row by row, for the pupils to read once every word is found</source>
        <translation>Sus letras rellenan las casillas libres fila a fila, para que los alumnos lo lean cuando hayan encontrado todas las palabras</translation>
    </message>
</context>
<context>
    <name>WordSearchShowPage</name>
    <message>
        <source>Show &amp;Words</source>
        <translation>Mostrar &amp;lista de palabras</translation>
    </message>
    <message>
        <source>Check this box to show the word list</source>
        <translation>Marque esta casilla para mostrar la lista de palabras</translation>
    </message>
</context>
<context>
    <name>WordsPage</name>
    <message>
        <source>Line %1 of the pasted words holds the control character %2, which a puzzle cannot keep. Remove it and add the word again.</source>
        <translation>La línea %1 de las palabras pegadas contiene el carácter de control %2, que un pasatiempo no puede guardar. Quítelo y vuelva a añadir la palabra.</translation>
    </message>
    <message>
        <source>The word holds the control character %1, which a puzzle cannot keep. Remove it and add the word again.</source>
        <translation>La palabra contiene el carácter de control %1, que un pasatiempo no puede guardar. Quítelo y vuelva a añadir la palabra.</translation>
    </message>
    <message>
        <source>Enter a word into the box below and use the Add button to add it to the list.</source>
        <translation>Escriba una palabra en el cuadro de abajo y pulse el botón Añadir palabra para añadirla a la lista.</translation>
    </message>
    <message>
        <source>&amp;Add Word...</source>
        <translation>&amp;Añadir palabra...</translation>
    </message>
    <message>
        <source>&amp;Remove Word</source>
        <translation>&amp;Quitar palabra</translation>
    </message>
    <message>
        <source>That string is already used in the puzzle</source>
        <translation>Esa palabra ya está en el pasatiempo</translation>
    </message>
</context>
<context>
    <name>XWordDialogs</name>
    <message>
        <source>Edit Crossword</source>
        <translation>Editar crucigrama</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Crossword Properties</source>
        <translation>Propiedades del crucigrama</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Puzzle Grid</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>You changed the size of the puzzle and the previous clue design no longer fits. Do you wish to clear the design?</source>
        <translation>Ha cambiado el tamaño del pasatiempo y el diseño de pistas anterior ya no cabe. ¿Desea borrar el diseño?</translation>
    </message>
</context>
<context>
    <name>zentrova::TreePropertyDialogView</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>zentrova::WordSearchDesignDialogView</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
