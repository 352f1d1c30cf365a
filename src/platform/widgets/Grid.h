#pragma once

#include <QTableView>

#include "platform/widgets/GridModel.h"

namespace platform {

// A table for display, with one active row. Rows and columns count from 0, hidden ones included.
class Grid : public QTableView {
public:
    Grid(const QString& name, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    GridModel& cells() { return cells_; }
    const GridModel& cells() const { return cells_; }

    // A grid with many columns can draw them tighter.
    void setPixelsPerUnit(double pixels);

    // These keep every column at least as wide as its header.
    void setColumns(std::vector<GridColumn> columns);
    void setHeader(int column, const QString& header);
    // Breaks the headers between words over this many lines, so that long ones need no wide column.
    void wrapHeaders(int lines);
    // Widens the columns that would clip a cell of this row, such as a large total.
    void widenToFit(int row);

    // In pixels, before the user or the window stretch it.
    int designedWidth(int column) const;

    int rowCount() const { return cells_.rowCount(); }
    int columnCount() const { return cells_.columnCount(); }
    QString text(int row, int column) const { return cells_.cell(row, column).text; }

    // The first row until another is chosen; -1 only when there are no rows.
    int activeRow() const;
    void setActiveRow(int row);

    // Also on the empty space below the rows, which QTableView::doubleClicked leaves out.
    void onDoubleClick(std::function<void()> action) { doubleClick_ = std::move(action); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitColumns();
    void fitColumn(int column);
    int headerWidth(int column) const;

    GridModel& cells_;
    double pixelsPerUnit_ = 8;
    int headerLines_ = 1;
    std::function<void()> doubleClick_;
};

}  // namespace platform
