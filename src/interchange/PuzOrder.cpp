#include "interchange/PuzOrder.h"

#include <algorithm>

namespace zentrova {

std::vector<const CrosswordWord*> puzClueOrder(const CrosswordModel& m)
{
    std::vector<const CrosswordWord*> order;
    for (const CrosswordWord& w : m.words)
        order.push_back(&w);
    std::stable_sort(order.begin(), order.end(), [](const CrosswordWord* a, const CrosswordWord* b) {
        return a->number != b->number ? a->number < b->number : (!a->down && b->down);
    });
    return order;
}

} // namespace zentrova
