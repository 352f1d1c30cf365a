/*
 * Serves a table of two blocks: first sourceRows_ rows, worked out by a function on every request,
 * then rows stored as texts. A stored row's place in stored_ is its row number less sourceRows_.
 * Check marks are kept by row number, apart from the cells, and apply to both blocks. Changes are
 * announced through Qt's model signals, which the views follow.
 */
#include "platform/widgets/GridModel.h"

#include <QFont>

namespace platform {

void GridModel::setColumns(std::vector<GridColumn> columns) {
    // A reset of its own, so that a source made for the old columns is not asked about the new
    // ones. Listeners therefore see two resets.
    setRows({});
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void GridModel::setHeader(int column, const QString& header) {
    columns_.at(column).header = header;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setRows(std::vector<QStringList> rows) {
    beginResetModel();
    sourceRows_ = 0;
    source_ = {};
    stored_.clear();
    checked_.clear();
    for (QStringList& texts : rows) stored_.push_back({std::move(texts)});
    endResetModel();
}

void GridModel::setRows(int count, Source source) {
    beginResetModel();
    sourceRows_ = count;
    source_ = std::move(source);
    stored_.clear();
    checked_.clear();
    endResetModel();
}

void GridModel::appendRow(QStringList texts, bool bold) {
    // Announced before the row is added, while rowCount() is still the new row's number. With 5
    // source rows and 1 stored, the new row is 6 and goes to stored_[1].
    beginInsertRows({}, rowCount(), rowCount());
    stored_.push_back({std::move(texts), bold});
    endInsertRows();
}

void GridModel::setText(int row, int column, const QString& text) {
    // A source row gives a negative position, on which at() throws.
    QStringList& texts = stored_.at(row - sourceRows_).texts;
    // A row may hold fewer texts than there are columns. Writing column 3 of a row with two texts
    // extends it to four.
    if (texts.size() <= column) texts.resize(column + 1);
    texts[column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

GridCell GridModel::cell(int row, int column) const {
    if (row < sourceRows_) return source_(row, column);
    const StoredRow& stored = stored_.at(row - sourceRows_);
    // value() answers an empty text for a column that the row does not reach.
    return {.text = stored.texts.value(column), .bold = stored.bold};
}

void GridModel::setChecked(int row, bool checked) {
    if (checked) {
        checked_.insert(row);
    } else {
        checked_.remove(row);
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::CheckStateRole});
}

void GridModel::setAllChecked(bool checked) {
    // Without rows there is no valid index to announce below.
    if (rowCount() == 0) return;
    checked_.clear();
    // When clearing, the loop does not run at all.
    for (int row = 0; checked && row < rowCount(); ++row) checked_.insert(row);
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::CheckStateRole});
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : sourceRows_ + static_cast<int>(stored_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Called only for the roles that need the cell, and anew for each, so a source is asked
    // several times for one painted cell.
    const auto current = [&] { return cell(index.row(), index.column()); };
    // An empty answer makes the view use its own colour.
    const auto color = [](const QColor& color) { return color.isValid() ? QVariant(color) : QVariant(); };
    switch (role) {
        case Qt::DisplayRole: return current().text;
        case Qt::ForegroundRole: return color(current().foreground);
        case Qt::BackgroundRole: return color(current().background);
        case Qt::TextAlignmentRole: return (columns_[index.column()].alignment | Qt::AlignVCenter).toInt();
        case Qt::CheckStateRole:
            // An empty answer draws no box, whereas Unchecked would draw an empty one.
            if (!columns_[index.column()].checkBox) return {};
            return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        case Qt::FontRole: {
            if (!current().bold) return {};
            // Only the weight is set here; the view's font supplies the rest.
            QFont font;
            font.setBold(true);
            return font;
        }
        default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers count from 1, unlike the rows themselves.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) return section + 1;
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) {
        return {};
    }
    return columns_[section].header;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsUserCheckable,
                                                     index.isValid() && columns_[index.column()].checkBox);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flag is off for an invalid index and for columns without a check box, so neither gets
    // further.
    if (role != Qt::CheckStateRole || !flags(index).testFlag(Qt::ItemIsUserCheckable)) return false;
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

}  // namespace platform
