#pragma once
// TableRow: names the row of a table test. A Qt check that fails inside a loop over rows
// reports values but not which row they came from; a TableRow alive in the loop body adds the
// row's name to the log when the test has failed by the time the row is left.

#include <QString>
#include <QTest>

namespace app {

class TableRow {
public:
    explicit TableRow(QString name) : m_name(std::move(name)) {}
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;
    ~TableRow() {
        if (QTest::currentTestFailed()) {
            qWarning("failing row: %s", qPrintable(m_name));
        }
    }

private:
    QString m_name;
};

} // namespace app
