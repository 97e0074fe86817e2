/*
 * Wires the clipboard and link menu commands to a command board and starts the link server.
 * registerCommands creates one LinkCommands object as a child of the board, and every provided
 * action captures that pointer, so the actions work as long as the board exists. Text commands
 * build their text from the current case when they run. Link insertion keeps one LinkClient per
 * input item and replaces it on each new insertion. startLinkServer builds the CaseLinkInputs and
 * hangs the LinkServer under it, so the returned inputs own the server.
 */
#include "links/links_commands.h"

#include "links/case_link_inputs.h"
#include "links/clipboard_texts.h"
#include "links/link_client.h"
#include "links/link_server.h"
#include "links/runtime_socket.h"

#include "app_shared/qt_text.h"
#include "app_shared/window_picture.h"
#include "common/program_home.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

namespace links {

namespace {

// The clipboard format under which copyLink stores a reference and insertLink looks for one.
const QString kMimeType = QString::fromLatin1(kLinkMimeType.data(), kLinkMimeType.size());

// What the commands keep for the run: the inputs the links write through and one link per
// input item.
class LinkCommands : public QObject {
public:
    // inputs is built from context; context is declared first among the members, so it is already
    // set when inputs is constructed.
    LinkCommands(app::WindowContext& context, QObject* parent)
        : QObject(parent), context(context), inputs(context) {}

    // Built fresh on each call so that the employer view, euro-letters setting and number format
    // are read when a command runs.
    TextView view() const {
        return {context.model().employerView(), context.view().eurInsteadOfSymbol(),
                context.format()};
    }

    // clear() first removes every format, including a link reference left by copyLink, so only the
    // plain text remains.
    void putText(const std::string& text) const {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(app::qtText(text));
    }

    // Puts two formats into one QMimeData: the item's current value as plain text, so an ordinary
    // paste gets the number, and the reference text under kMimeType for insertLink. The clipboard
    // takes ownership of data.
    void copyLink(Item item) const {
        auto* data = new QMimeData;
        data->setText(app::qtText(inputs.valueOf(item)));
        const std::string reference = referenceText(item);
        data->setData(kMimeType,
                      QByteArray(reference.data(), static_cast<qsizetype>(reference.size())));
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setMimeData(data);
    }

    // Does nothing when the clipboard holds no link format or the reference does not parse.
    // Otherwise the previous client of this item is deleted before the new one opens, so a failed
    // open leaves the item with no link at all.
    void insertLink(Item target) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data == nullptr || !data->hasFormat(kMimeType)) {
            return;
        }
        const QByteArray text = data->data(kMimeType);
        const std::optional<LinkReference> reference =
            parseReference(std::string_view(text.constData(), text.size()));
        if (!reference) {
            return;
        }
        if (QString::fromStdString(reference->application)
                .compare(QString::fromLatin1(kApplication.data(), kApplication.size()),
                         Qt::CaseInsensitive) == 0) {
            // Our own outputs feeding our inputs would recalculate without end.
            context.prompts().message(
                {common::MessageIcon::Exclamation,
                 std::string(app::kTitleRefused),
                 {"Eine Verknüpfung mit den eigenen Werten ist nicht möglich."}});
            return;
        }
        // Without an own runtime folder the new client is still created and then deleted at once,
        // leaving the slot null.
        const std::optional<std::filesystem::path> folder = ownRuntimeFolder();
        // A reference to the array slot, so the assignments below update the stored pointer.
        auto& link = links[static_cast<std::size_t>(target)];
        delete link;
        link = new LinkClient(target, *reference, inputs, this);
        if (!folder || !link->open(*folder)) {
            delete link;
            link = nullptr;
        }
    }

    // The window is looked up inside the deferred call, so a window gone by then is skipped. An
    // empty path means the dialog was cancelled; a failed save shows its status message.
    void picture(bool toFile) {
        app::runAfterPicturePause(*this, [this, toFile] {
            QWidget* window = context.parent();
            if (window == nullptr) {
                return;
            }
            const QImage image = app::grabWindowPicture(*window);
            if (!toFile) {
                app::putPictureOnClipboard(image);
                return;
            }
            const QString path = context.prompts().saveFileName(
                {QStringLiteral("Grafik speichern"),
                 app::qtText(context.settings().start.folders[static_cast<std::size_t>(
                     common::StorageFolder::Grafiken)]),
                 QStringLiteral("Bitmap-Dateien (*.bmp)"), QStringLiteral("bmp"), true});
            if (path.isEmpty()) {
                return;
            }
            const common::Status saved = app::savePictureAsBmp(image, path.toStdString());
            if (!saved) {
                context.prompts().message({common::MessageIcon::Stop,
                                           std::string(app::kTitleFailure),
                                           {saved.message()}});
            }
        });
    }

    app::WindowContext& context;
    CaseLinkInputs inputs;
    std::array<LinkClient*, kItemCount> links{};
};

} // namespace

// Each "text" binding calls its builder with the case and view current when the action fires.
void registerCommands(app::CommandBoard& board, app::WindowContext& context) {
    auto* commands = new LinkCommands(context, &board);
    // board is captured by reference but only used during this call; the provided actions capture
    // commands and build by value.
    const auto text = [&board, commands](const char* id, auto build) {
        board.provide(QString::fromLatin1(id), [commands, build] {
            commands->putText(build(commands->context.model().currentCase(), commands->view()));
        });
    };
    text("actFreibetraegeUebernehmen", allowancesText);
    text("actAbgabenUebernehmen", deductionsText);
    text("actBeidesUebernehmen", bothText);
    text("actBruttoUndNetto", grossAndNetText);
    text("actNetto", netText);
    text("cmdNettoKopieren", netText);
    text("actBruttowert", grossText);
    // wageTaxText takes only the number format, so this adapter gives it the builder signature.
    text("actLohnsteuer",
         [](const engine::Case& c, const TextView& view) { return wageTaxText(c, view.format); });
    board.provide(QStringLiteral("actAlsGrafik"), [commands] { commands->picture(false); });
    board.provide(QStringLiteral("actGrafikSpeichern"), [commands] { commands->picture(true); });

    board.provide(QStringLiteral("actKopierenLohnsteuer"),
                  [commands] { commands->copyLink(Item::SteuernDDE); });
    board.provide(QStringLiteral("actKopierenSoli"),
                  [commands] { commands->copyLink(Item::DDESoli); });
    board.provide(QStringLiteral("actKopierenKirchenSt"),
                  [commands] { commands->copyLink(Item::DDEKi); });
    board.provide(QStringLiteral("actEinfuegenBrutto"),
                  [commands] { commands->insertLink(Item::DDE); });
    board.provide(QStringLiteral("actEinfuegenStKlasse"),
                  [commands] { commands->insertLink(Item::DDEStK); });
    board.provide(QStringLiteral("actEinfuegenKinder"),
                  [commands] { commands->insertLink(Item::MehrKind); });
}

// No own runtime folder means no server and a null result.
std::unique_ptr<QObject> startLinkServer(app::WindowContext& context) {
    const std::optional<std::filesystem::path> folder = ownRuntimeFolder();
    return folder ? startLinkServer(context, *folder) : nullptr;
}

// The server is a QObject child of the inputs, so returning inputs hands over both. On failure the
// inputs are destroyed at return and the server with them.
std::unique_ptr<QObject> startLinkServer(app::WindowContext& context,
                                         const std::filesystem::path& folder) {
    auto inputs = std::make_unique<CaseLinkInputs>(context);
    auto* server = new LinkServer(context.model(), *inputs, inputs.get());
    if (!server->start(folder)) {
        return nullptr;
    }
    return inputs;
}

} // namespace links
