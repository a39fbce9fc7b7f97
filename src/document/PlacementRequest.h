#pragma once

#include "foundation/Length.h"
#include "foundation/Translate.h"
#include "model/ItemKinds.h"

namespace zentrova {

// What the next placement on the page makes: the clipboard's items, a new
// item of a registered kind, or a group a dialog made ready.
struct PlacementRequest {
    enum class Source { Paste, NewItem, PreparedGroup };
    Source source = Source::Paste;
    // The command that asked for it, whose button stays pressed meanwhile.
    int command = 0;
    const ItemKind* kind = nullptr; // NewItem
    GroupPlacer placeGroup;         // PreparedGroup
    // The size of a click without a drag; none for a paste, which keeps the copied size.
    LengthPoint clickSize;
    // What the status bar says while the click is awaited; none: "Ready".
    const char* waitingPrompt = nullptr;

    static PlacementRequest paste(int command)
    {
        return {Source::Paste, command, nullptr, {}, {},
                ZT_NOOP("Command", "Click on the page where the pasted items should go")};
    }
    static PlacementRequest newItem(const ItemKind& kind)
    {
        return {Source::NewItem, kind.insert.id, &kind, {}, kind.clickSize, nullptr};
    }
    static PlacementRequest preparedGroup(const PreparedInsert& insert, GroupPlacer placer)
    {
        return {Source::PreparedGroup, insert.command.id, nullptr, std::move(placer), insert.clickSize,
                insert.waitingPrompt};
    }
    bool isPaste() const { return source == Source::Paste; }
};

} // namespace zentrova
