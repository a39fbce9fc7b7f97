#pragma once

#include <vector>

#include "foundation/DeviceGeometry.h"
#include "foundation/Length.h"
#include "foundation/ViewTransform.h"

namespace zentrova {

// The device boundaries of a grid of equal cells over an area, converted once
// so that neighbouring cells share their edges exactly.
class CellGrid {
public:
    CellGrid(const ViewTransform& transform, const LengthRect& area, int columns, int rows);
    // column and row must lie inside the grid.
    DeviceRect cellRect(int column, int row) const;
    int columns() const { return static_cast<int>(xs.size()) - 1; }
    int rows() const { return static_cast<int>(ys.size()) - 1; }

private:
    std::vector<int> xs;
    std::vector<int> ys;
};

} // namespace zentrova
