# Writes OUT, a header holding the web page's own sources from DIR as string
# literals, so the program carries them and needs no files beside it.
# cmake -DDIR=... -DOUT=... -P EmbedWebPage.cmake
set(text "// Made by EmbedWebPage.cmake from src/output/web; edit those files instead.\n#pragma once\n\n#include <string_view>\n\nnamespace zentrova {\n")

# One literal of the files given, in their order.
function(embed name)
    set(body "")
    foreach(file IN LISTS ARGN)
        file(READ "${DIR}/${file}" part)
        string(APPEND body "${part}")
    endforeach()
    string(FIND "${body}" ")zentrova_web\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${ARGN} hold the literal's closing delimiter")
    endif()
    string(APPEND text "\ninline constexpr std::string_view ${name} = R\"zentrova_web(${body})zentrova_web\";\n")
    set(text "${text}" PARENT_SCOPE)
endfunction()

embed(kWebPageHtml page.html)
embed(kWebPageStyle page.css)
# The shared part first: the puzzles' scripts use it, and the last starts the page.
embed(kWebPageScript shared.js crossword.js wordsearch.js start.js)
string(APPEND text "\n} // namespace zentrova\n")

# Rewritten only when changed, so an unchanged page compiles nothing again.
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
