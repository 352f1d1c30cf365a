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

    // These keep every column at least as wide as its header.
    void setColumns(std::vector<GridColumn> columns);
    void setHeader(int column, const QString& header);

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
    void fitColumn(int column);

    GridModel& cells_;
    std::function<void()> doubleClick_;
};

}  // namespace platform
