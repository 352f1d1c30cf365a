#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QSet>
#include <functional>
#include <vector>

namespace platform {

struct GridColumn {
    QString header;
    // In grid units, each about one character; 0 hides the column.
    double width = 10;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Of the amounts in the column, for whoever totals it.
    int decimals = 2;
    // Shows the row's check mark, the one thing that the user can change.
    bool checkBox = false;
};

struct GridCell {
    QString text;
    // Invalid for the grid's own colours.
    QColor foreground;
    QColor background;
    bool bold = false;
};

// Read-only cells, either stored as texts or worked out only when they are shown. Counted from 0.
class GridModel : public QAbstractTableModel {
public:
    using Source = std::function<GridCell(int row, int column)>;
    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<GridColumn>& columns() const { return columns_; }
    // Drops the rows.
    void setColumns(std::vector<GridColumn> columns);
    void setHeader(int column, const QString& header);

    void setRows(std::vector<QStringList> rows);
    // `source` must own, or outlive, what it reads.
    void setRows(int count, Source source);
    // Stored rows go below those of a source, as a row of totals does.
    void appendRow(QStringList texts, bool bold = false);
    // Only for a stored row.
    void setText(int row, int column, const QString& text);

    GridCell cell(int row, int column) const;

    // New rows start cleared.
    bool isChecked(int row) const { return checked_.contains(row); }
    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    struct StoredRow {
        QStringList texts;
        bool bold = false;
    };

    std::vector<GridColumn> columns_;
    int sourceRows_ = 0;
    Source source_;
    std::vector<StoredRow> stored_;
    QSet<int> checked_;
};

}  // namespace platform
