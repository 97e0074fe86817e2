/*
 * Builds the test context in the order its parts need. The program home is set first, and the
 * command table is declared on the board before WindowContext receives it. The explanation line is
 * hooked up last. testStartValues and testAppSettings give every test the same case and start
 * inside the temporary home.
 */
#include "app_shared/testing/context_fixture.h"

#include "app_shared/main_menus.h"
#include "profiles/storage_folders.h"

namespace app {

engine::StartValues testStartValues() {
    engine::StartValues start;
    start.newCase.taxClass = 1;
    start.newCase.childAllowances = 0;
    start.newCase.churchLiable = false;
    return start;
}

AppSettings testAppSettings(const std::filesystem::path& home) {
    AppSettings settings;
    settings.format = common::NumberFormat::german();
    settings.programHome = home;
    // The storage folders a start in this home reads: the defaults beside GEHALTOR.INI.
    settings.start.folders = profiles::StorageFolders::defaults(home).folders();
    settings.startDate = QDate(2004, 6, 15);
    return settings;
}

ContextFixture::ContextFixture(const engine::StartValues& start, int month) {
    // Every window test writes its settings into a folder of its own.
    qputenv("GEHALTOR_HOME", m_home.path().toUtf8());
    m_model = std::make_unique<CaseModel>(start, month);
    m_commands = new CommandBoard(&m_host);
    // Declaring the full table lets windows under test find every command id on the board, as in
    // the program.
    declareMainCommands(*m_commands);
    m_context =
        std::make_unique<WindowContext>(*m_model, m_prompts, m_view, *m_commands,
                                        testAppSettings(m_home.path().toStdString()), &m_host);
    // Trimming makes the single space sent over bare background read as an empty explanation, as
    // the main window shows it.
    m_context->setExplanationLine([this](const QString& text) { m_explanation = text.trimmed(); });
}

void ContextFixture::chooseYear(int year) {
    m_model->selectYear(engine::CalcYear::fromYear(year), m_view.adjustOnCurrencyChange());
}

void ContextFixture::setGross(int whole, int cents) {
    m_model->moveGrossBars(whole, cents);
}

} // namespace app
