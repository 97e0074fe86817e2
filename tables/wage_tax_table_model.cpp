/*
 * Presents a computed TablePage as a flat Qt table. setPage converts the page's wages and cell
 * texts to Qt strings once, inside a model reset, so data() and headerData() only look strings up.
 * Column 0 shows each row's wage in the fixed format and the value columns follow, their count
 * taken from the page. Until the first setPage the model reports no rows.
 */
#include "tables/wage_tax_table_model.h"

#include "app_shared/qt_text.h"
#include "presentation/amount_text.h"

#include <QApplication>
#include <QPalette>

namespace tables {

void WageTaxTableModel::setPage(const TablePage& page, const std::vector<std::string>& header,
                                const common::NumberFormat& format) {
    // The reset makes attached views re-read row and column counts, which change between 5 and 6
    // value columns when the view switches.
    beginResetModel();
    m_page = page;
    m_header = app::qtLines(header);
    m_wages.clear();
    // Each row list gets exactly page.columns texts; data() reads past that end as an empty string
    // through QStringList::value.
    m_cells.assign(static_cast<std::size_t>(kRows), QStringList());
    for (std::size_t row = 0; row < static_cast<std::size_t>(kRows); ++row) {
        m_wages << app::qtText(presentation::fixedText(page.wages[row], format));
        for (std::size_t column = 0; column < static_cast<std::size_t>(page.columns); ++column) {
            m_cells[row] << app::qtText(page.cells[row][column].text);
        }
    }
    endResetModel();
}

int WageTaxTableModel::rowCount(const QModelIndex& parent) const {
    // Stays 0 until the first setPage, since m_wages is filled only there; a valid parent gets 0
    // because the table is flat.
    return parent.isValid() || m_wages.isEmpty() ? 0 : kRows;
}

int WageTaxTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_page.columns + 1;
}

QVariant WageTaxTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0) {
            return m_wages.value(index.row());
        }
        return m_cells[row].value(index.column() - 1);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::BackgroundRole:
        // The wage column is a fixed column of the grid, coloured like the head row.
        if (index.column() == 0) {
            return QApplication::palette().button();
        }
        return {};
    default:
        return {};
    }
}

QVariant WageTaxTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        // Sections past the end of the head row give an empty string.
        return m_header.value(section);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(
            Qt::Alignment(section == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter));
    }
    return {};
}

Qt::ItemFlags WageTaxTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // The wage column is enabled but not selectable, so a selection never contains column 0.
    if (index.column() == 0) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace tables
