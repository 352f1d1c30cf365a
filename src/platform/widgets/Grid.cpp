/*
 * Shows a GridModel, created as its child, and works out the column widths from grid units, scale
 * and headers. Changes to any of these end in fitColumn(), which sets the width afresh and so
 * undoes what widenToFit() or the user did. The active row is the view's current index, which
 * returns to the first row after each model reset.
 */
#include "platform/widgets/Grid.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace platform {
namespace {
constexpr int kWidthStep = 8;
constexpr int kHeaderPadding = 12;
}  // namespace

Grid::Grid(const QString& name, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), cells_(*new GridModel(this)) {
    setObjectName(name);
    // Must come before the modelReset connection below: the view's own handler clears the current
    // index, and ours, connected later, then sets it.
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

void Grid::setPixelsPerUnit(double pixels) {
    pixelsPerUnit_ = pixels;
    fitColumns();
}

void Grid::setColumns(std::vector<GridColumn> columns) {
    cells_.setColumns(std::move(columns));
    fitColumns();
}

void Grid::setHeader(int column, const QString& header) {
    cells_.setHeader(column, header);
    fitColumn(column);
}

int Grid::designedWidth(int column) const {
    // At 8 pixels per unit a width of 10 gives 80 pixels, or more if the header needs it.
    return std::max(qRound(cells_.columns()[column].width * pixelsPerUnit_), headerWidth(column));
}

void Grid::fitColumns() {
    for (int column = 0; column < columnCount(); ++column) fitColumn(column);
}

void Grid::fitColumn(int column) {
    const bool hidden = cells_.columns()[column].width == 0;
    setColumnHidden(column, hidden);
    if (!hidden) setColumnWidth(column, designedWidth(column));
}

int Grid::headerWidth(int column) const {
    if (headerLines_ == 1) return horizontalHeader()->sectionSizeHint(column);
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    const QString& header = cells_.columns()[column].header;
    // Tries 8, 16, 24 pixels and so on until the wrapped header fits.
    for (int width = kWidthStep;; width += kWidthStep) {
        const QSize size = metrics.boundingRect(0, 0, width, 0, Qt::TextWordWrap, header).size();
        // The half line absorbs rounding. With two lines and a spacing of 16 the limit is 40,
        // which two lines (32) meet and three (48) do not.
        const bool fits = size.height() < (headerLines_ + 0.5) * metrics.lineSpacing();
        // The second condition ends the loop for a header whose own line breaks exceed the lines
        // allowed.
        if (fits || width > metrics.horizontalAdvance(header)) return size.width() + kHeaderPadding;
    }
}

void Grid::wrapHeaders(int lines) {
    headerLines_ = lines;
    QHeaderView& header = *horizontalHeader();
    header.setDefaultAlignment(Qt::AlignCenter | Qt::Alignment(Qt::TextWordWrap));
    header.setFixedHeight(lines * header.fontMetrics().lineSpacing() + kHeaderPadding);
    fitColumns();
}

void Grid::widenToFit(int row) {
    for (int column = 0; column < columnCount(); ++column) {
        // showGrid() adds 1 for the grid line, which takes a pixel of the column.
        const int needed = sizeHintForIndex(cells_.index(row, column)).width() + showGrid();
        if (!isColumnHidden(column) && needed > columnWidth(column)) setColumnWidth(column, needed);
    }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (doubleClick_ && event->button() == Qt::LeftButton) doubleClick_();
}

int Grid::activeRow() const {
    // Without a current index row() is -1, which becomes the first row.
    return rowCount() == 0 ? -1 : std::max(0, currentIndex().row());
}

void Grid::setActiveRow(int row) {
    int column = 0;
    while (column < columnCount() && isColumnHidden(column)) ++column;
    // With no such row or no visible column the index is invalid, and no row is current.
    setCurrentIndex(cells_.index(row, column));
}

}  // namespace platform
