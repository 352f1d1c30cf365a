#include "platform/widgets/Grid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace platform {
namespace {
constexpr int kPixelsPerUnit = 8;
}

Grid::Grid(const QString& name, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), cells_(*new GridModel(this)) {
    setObjectName(name);
    setModel(&cells_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 7);
    // The row on which a command would act is always the highlighted one.
    connect(&cells_, &QAbstractItemModel::modelReset, this, [this] { setActiveRow(0); });
    setColumns(std::move(columns));
}

void Grid::setColumns(std::vector<GridColumn> columns) {
    cells_.setColumns(std::move(columns));
    for (int column = 0; column < columnCount(); ++column) fitColumn(column);
}

void Grid::setHeader(int column, const QString& header) {
    cells_.setHeader(column, header);
    fitColumn(column);
}

void Grid::fitColumn(int column) {
    const int width = qRound(cells_.columns()[column].width * kPixelsPerUnit);
    setColumnHidden(column, width == 0);
    if (width > 0) setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (doubleClick_ && event->button() == Qt::LeftButton) doubleClick_();
}

int Grid::activeRow() const {
    return rowCount() == 0 ? -1 : std::max(0, currentIndex().row());
}

void Grid::setActiveRow(int row) {
    int column = 0;
    while (column < columnCount() && isColumnHidden(column)) ++column;
    setCurrentIndex(cells_.index(row, column));
}

}  // namespace platform
