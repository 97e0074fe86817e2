// Renders a program icon's SVG into the PNG sizes of the hicolor theme:
// icon_pngs <icon.svg> <theme folder> <name> <size>...
// writes <theme folder>/<size>x<size>/apps/<name>.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    // Arguments are the program name, the SVG, the folder, the name and at least one size, so
    // fewer than five means usage error 2.
    if (args.size() < 5) {
        err << "usage: icon_pngs <icon.svg> <theme folder> <name> <size>...\n";
        return 2;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        // A size that is not a number, is zero or negative, or is above 1024 stops the run with
        // exit code 2, the same as a usage error.
        if (!ok || size <= 0 || size > 1024) {
            err << "not a size: " << args[i] << '\n';
            return 2;
        }
        // A new reader is created for each size because a reader reads its image once. Setting the
        // scaled size lets the SVG be rendered directly at that size.
        QImageReader reader(args[1]);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (image.isNull()) {
            err << args[1] << ": " << reader.errorString() << '\n';
            return 1;
        }
        // The second arg() replaces both "%2", which gives for example "48x48".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        const QString file = folder + QLatin1Char('/') + args[3] + QStringLiteral(".png");
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
