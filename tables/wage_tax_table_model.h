#pragma once
// WageTaxTableModel: the grid of the wage-tax table as an item model. Column 0 is the wage
// column, fixed like the head row: it cannot be selected, and its head holds the top-left text
// ("bis", "bei" or "Stkl. K"). The value columns follow.

#include "tables/wage_tax_table.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace tables {

class WageTaxTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A new page and head row; views reset once.
    void setPage(const TablePage& page, const std::vector<std::string>& header,
                 const common::NumberFormat& format);
    const TablePage& page() const { return m_page; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TablePage m_page;
    QStringList m_header;
    QStringList m_wages;
    std::vector<QStringList> m_cells; // by row
};

} // namespace tables
