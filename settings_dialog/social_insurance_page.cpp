/*
 * Builds the "Sozialvers." tab from its form and turns each control's user event into an edit of
 * the working copy, after which refresh redraws the tab from a SocialInsuranceView of the case.
 * Rate labels take double clicks through the page's own event filter. The four voluntary boxes are
 * written from the case on load, on a scheme change and, under an automatic scheme, on each
 * refresh. Otherwise they keep what was typed until collect reads them as numbers.
 */
#include "settings_dialog/social_insurance_page.h"

#include "app_shared/qt_text.h"
#include "settings_dialog/marginal_options_dialog.h"
#include "settings_dialog/settings_panels.h"
#include "ui_social_insurance_page.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace settings_dialog {

using app::qtText;

SocialInsurancePage::SocialInsurancePage(PageContext& context, QWidget* parent)
    : SettingsPage(context, parent), m_ui(std::make_unique<Ui::SocialInsurancePage>()) {
    m_ui->setupUi(this);
    // Both arrays follow the order of SvRow, so refresh and eventFilter can index them by the
    // view's rows.
    m_rates = {m_ui->SatzKV, m_ui->SatzPV, m_ui->SatzRV, m_ui->SatzAV};
    m_ceilings = {m_ui->BBG_KV, m_ui->BBG_PV, m_ui->BBG_RV, m_ui->BBG_AV};
    for (QLineEdit* box : {m_ui->FreiwKV, m_ui->FreiwPV, m_ui->ZuschussKV, m_ui->ZuschussPV}) {
        makeAmountBox(box);
    }
    // wire needs the form's widgets, so it runs after setupUi.
    wire();
}

SocialInsurancePage::~SocialInsurancePage() = default;

void SocialInsurancePage::wire() {
    // Nothing moves when the state list is refilled or the commuter note comes and goes: the
    // state box is as wide as the longest name, and the note keeps its row when hidden.
    m_ui->Land->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_ui->Land->setMinimumContentsLength(22);
    QSizePolicy note = m_ui->Pendler->sizePolicy();
    note.setRetainSizeWhenHidden(true);
    m_ui->Pendler->setSizePolicy(note);
    for (QLabel* rate : m_rates) {
        // Labels send no click signals, so double clicks reach eventFilter instead.
        rate->installEventFilter(this);
    }
    // clicked, unlike toggled, comes only from the user, so the setChecked calls in load and
    // refresh do not edit the case.
    connect(m_ui->Knappschaft, &QCheckBox::clicked, this,
            [this](bool on) { edit([on](engine::Case& c) { c.setKnappschaft(on); }); });
    connect(m_ui->Feiertag, &QCheckBox::clicked, this, [this](bool ticked) {
        edit([ticked](engine::Case& c) { c.setHolidayCompensation(ticked); });
    });
    connect(m_ui->NeueLaender, &QCheckBox::clicked, this, [this](bool east) {
        // Switching between East and West changes the state list and the state defaults.
        edit([east](engine::Case& c) { c.setEastStates(east); }, Reload::StateDefaults);
    });
    // activated comes only from the user, not from fillStates setting the index.
    connect(m_ui->Land, &QComboBox::activated, this, [this](int index) {
        edit([index](engine::Case& c) { c.chooseState(index); }, Reload::StateDefaults);
    });
    connect(m_ui->GebietKV, &QPushButton::clicked, this,
            [this] { edit([](engine::Case& c) { c.toggleKvArea(); }); });
    connect(m_ui->GebietRV, &QPushButton::clicked, this,
            [this] { edit([](engine::Case& c) { c.toggleRvArea(); }); });
    connect(m_ui->Geringfuegigkeitsoptionen, &QPushButton::clicked, this,
            &SocialInsurancePage::openMarginalOptions);

    // The ids are the values of KvRoundingScheme, the same index load uses to pick the button.
    auto* schemes = new QButtonGroup(this);
    schemes->addButton(m_ui->Individuell, 0);
    schemes->addButton(m_ui->Schema1, 1);
    schemes->addButton(m_ui->Schema2, 2);
    schemes->addButton(m_ui->Schema3, 3);
    connect(schemes, &QButtonGroup::idClicked, this, &SocialInsurancePage::chooseScheme);
    connect(m_ui->Immer, &QCheckBox::clicked, this, [this](bool always) {
        edit([always](engine::Case& c) { c.profile().KvAlwaysVoluntary = always; });
    });
}

void SocialInsurancePage::load() {
    const engine::IncomeProfile& p = profile();
    // Setting the controls sends no clicks: the case is not changed by showing it.
    m_ui->Knappschaft->setChecked(p.Knappschaft);
    const std::array<QRadioButton*, 4> schemes = {m_ui->Individuell, m_ui->Schema1, m_ui->Schema2,
                                                  m_ui->Schema3};
    // The clamp keeps an out-of-range scheme inside the array: 5 checks Schema3 and -1 checks
    // Individuell.
    schemes[static_cast<std::size_t>(std::clamp(p.KvRoundingScheme, 0, 3))]->setChecked(true);
    m_ui->Immer->setChecked(p.KvAlwaysVoluntary);
    // refresh rewrites these boxes only under an automatic scheme, so the individual scheme gets
    // its values here.
    showVoluntaryValues();
    refresh(Reload::None);
}

// Every kind of reload redraws the whole tab from a fresh view.
void SocialInsurancePage::refresh(Reload) {
    const engine::IncomeProfile& p = profile();
    const SocialInsuranceView v =
        socialInsuranceView(edited(), settings().eurInsteadOfSymbol, format());
    m_ui->Jahr->setText(qtText(v.yearText));
    setRed(m_ui->Knappschaft, p.Knappschaft);
    setRed(m_ui->NeueLaender, p.EastStates);
    m_ui->Feiertag->setChecked(v.holidayCompensation);
    m_ui->NeueLaender->setChecked(p.EastStates);
    fillStates(v);

    m_ui->WaehrungGrenze->setText(currency());
    m_ui->WaehrungFreiwillig->setText(currency());
    for (std::size_t i = 0; i < m_rates.size(); ++i) {
        m_rates[i]->setText(qtText(v.rates[i]));
        m_rates[i]->setStatusTip(qtText(v.rateStatusTips[i]));
        setTag(m_rates[i], qtText(v.rateTags[i]));
        m_ceilings[i]->setText(qtText(v.ceilings[i]));
        setTag(m_ceilings[i], qtText(v.ceilingTags[i]));
    }
    setTag(m_ui->ZuschussPV, qtText(v.pvSubsidyTag));
    // The casts give the initializer list a single element type.
    for (QWidget* row : {static_cast<QWidget*>(m_ui->lblPV), static_cast<QWidget*>(m_ui->BBG_PV),
                         static_cast<QWidget*>(m_ui->SatzPV)}) {
        row->setVisible(v.pvRowShown);
    }
    m_ui->Pendler->setVisible(v.commuter);
    m_ui->lblGeringGrenze->setText(qtText(v.marginalLimitCaption));
    m_ui->GeringGrenze->setText(qtText(v.marginalLimit));
    m_ui->lblPflichtgrenze->setVisible(v.compulsoryLimitShown);
    m_ui->Pflichtgrenze->setVisible(v.compulsoryLimitShown);
    m_ui->Pflichtgrenze->setText(qtText(v.compulsoryLimit));
    m_ui->Geringfuegigkeitsoptionen->setText(qtText(v.optionsButtonCaption));
    m_ui->Geringfuegigkeitsoptionen->setStatusTip(qtText(v.optionsButtonStatusTip));

    // Only scheme 0 lets the user type the four values; the automatic schemes make the boxes
    // read-only.
    const bool individual = p.KvRoundingScheme == 0;
    m_ui->Immer->setVisible(individual);
    m_ui->Immer->setChecked(p.KvAlwaysVoluntary);
    for (QLineEdit* box : {m_ui->FreiwKV, m_ui->FreiwPV, m_ui->ZuschussKV, m_ui->ZuschussPV}) {
        box->setReadOnly(!individual);
    }
    // The automatic schemes compute the four values anew with every change.
    if (!individual) {
        showVoluntaryValues();
    }
}

void SocialInsurancePage::fillStates(const SocialInsuranceView& view) {
    // The blocker keeps clearing, refilling and setting the index from sending signals as if the
    // user had chosen.
    const QSignalBlocker blocker(m_ui->Land);
    QStringList names;
    for (const std::string_view name : view.states) {
        names << qtText(name);
    }
    QStringList shown;
    for (int i = 0; i < m_ui->Land->count(); ++i) {
        shown << m_ui->Land->itemText(i);
    }
    // The list is rebuilt only when its names differ, as after switching between East and West;
    // otherwise only the index is set.
    if (shown != names) {
        m_ui->Land->clear();
        m_ui->Land->addItems(names);
    }
    m_ui->Land->setCurrentIndex(view.stateIndex);
}

void SocialInsurancePage::showVoluntaryValues() {
    const engine::IncomeProfile& p = profile();
    m_ui->FreiwKV->setText(boxNumber(p.KvVoluntaryContribution));
    m_ui->FreiwPV->setText(boxNumber(p.PvVoluntaryContribution));
    m_ui->ZuschussKV->setText(boxNumber(p.KvEmployerSubsidy));
    m_ui->ZuschussPV->setText(boxNumber(p.PvEmployerSubsidy));
}

void SocialInsurancePage::chooseScheme(int scheme) {
    // edit already makes every page refresh, but under scheme 0 refresh leaves these boxes alone.
    edit([scheme](engine::Case& c) { c.setKvRoundingScheme(scheme); });
    // "individuell" starts from the start values, when there are any.
    showVoluntaryValues();
}

void SocialInsurancePage::openMarginalOptions() {
    MarginalOptionsDialog options(edited(), prompts(), settings(), this);
    options.exec();
    if (options.changedCase()) {
        // The empty operation changes nothing; it only makes every page follow what the options
        // window did.
        edit([](engine::Case&) {});
    }
}

bool SocialInsurancePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) {
        return false;
    }
    for (std::size_t i = 0; i < m_rates.size(); ++i) {
        // A double click on one of the four rate labels toggles that row's rate and is consumed;
        // every other event goes on as usual.
        if (watched == m_rates[i]) {
            const engine::Branch branch = branchOf(static_cast<SvRow>(i));
            edit([branch](engine::Case& c) { c.toggleRate(branch); });
            return true;
        }
    }
    return false;
}

void SocialInsurancePage::collect(ClosingValues& values) const {
    // A box without a number stores 0.
    values.kvVoluntaryContribution = number(m_ui->FreiwKV);
    values.pvVoluntaryContribution = number(m_ui->FreiwPV);
    values.kvEmployerSubsidy = number(m_ui->ZuschussKV);
    values.pvEmployerSubsidy = number(m_ui->ZuschussPV);
}

} // namespace settings_dialog
