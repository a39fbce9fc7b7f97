#include "drawing/CellGrid.h"

namespace zentrova {

CellGrid::CellGrid(const ViewTransform& transform, const LengthRect& area, int columns, int rows)
{
    const float width = area.right.millimetres - area.left.millimetres;
    const float height = area.bottom.millimetres - area.top.millimetres;
    // Each boundary is converted once, so neighbouring cells share it exactly.
    xs.push_back(transform.toDeviceX(area.left.millimetres));
    for (int i = 1; i <= columns; ++i)
        xs.push_back(transform.toDeviceX(area.left.millimetres + (float(i) / float(columns)) * width));
    ys.push_back(transform.toDeviceY(area.top.millimetres));
    for (int j = 1; j <= rows; ++j)
        ys.push_back(transform.toDeviceY(area.top.millimetres + (float(j) / float(rows)) * height));
}

DeviceRect CellGrid::cellRect(int column, int row) const
{
    // at(): a cell outside the grid is a caller's fault, never a stray read.
    return {xs.at(std::size_t(column)), ys.at(std::size_t(row)), xs.at(std::size_t(column) + 1),
            ys.at(std::size_t(row) + 1)};
}

} // namespace zentrova
