// Builds the user manual and the package pictures: pictures drawn by the program's own code from the
// documents beside the manual, icons from the application's SVG, and the PDF
// from the Markdown text. Runs offscreen; needs no display.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QThread>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CZentrovaApp.h"
#include "app/CZentrovaView.h"
#include "app/RecentFileList.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "foundation/Translate.h"
#include "output/qt/PageExporter.h"
#include "platform/QtTranslations.h"
#include "settings/Preferences.h"
#include "settings/ProfileStore.h"

using namespace zentrova;

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "zentrova_assets: %s\n", qPrintable(message));
    return 1;
}

QString option(const QStringList& args, const QString& name, const QString& fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : fallback;
}

// Lets the window lay itself out and paint.
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

bool saveImage(const QImage& image, const QString& out)
{
    // Written beside the target first, so an interrupted build leaves no half picture.
    const QString temp = out + QStringLiteral(".part");
    if (!image.save(temp, "PNG"))
        return false;
    QFile::remove(out);
    return QFile::rename(temp, out);
}

// Draws the windows in the given interface language, as the program does
// under that locale: our texts and Qt's own buttons, from the translations
// built beside the program. Without the option, English whatever the locale,
// so that the English manual is alike on every machine.
void useInterfaceLanguage(QApplication& app, const QStringList& args)
{
    const QString language = option(args, QStringLiteral("--language"), QString());
    if (language.isEmpty())
        return;
    installTranslations();
    setInterfaceLanguage(language.toStdString());
    installQtTranslators(app);
}

// The main window over the document, as a user sees it.
int windowPicture(const QString& out, const QString& document, const QStringList& args)
{
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    Preferences::instance().setShowWizard(false);
    Preferences::instance().setShowSolution(args.contains(QStringLiteral("--solution")));
    SilentUi ui;
    MemoryClipboard clipboard;
    MemoryProfileStore recentStore;
    RecentFileList recent(recentStore);
    CZentrovaDoc doc(ui, clipboard);
    auto frame = std::make_unique<CMainFrame>(doc, ui, recent);
    const QStringList size = option(args, QStringLiteral("--size"), QStringLiteral("1000x720")).split('x');
    frame->resize(size.value(0).toInt(), size.value(1).toInt());
    if (!frame->openDocument(document))
        return fail(QStringLiteral("cannot open %1").arg(document));
    frame->show();
    settle();
    frame->view()->setZoom(option(args, QStringLiteral("--zoom"), QStringLiteral("1")).toFloat());
    const int selected = option(args, QStringLiteral("--select"), QStringLiteral("-1")).toInt();
    doc.model().selectOnly(selected);
    doc.updateAllViews();
    frame->refreshCommandStates();
    settle();
    const bool saved = saveImage(frame->grab().toImage(), out);
    frame.reset();
    Preferences::installStore(nullptr);
    return saved ? 0 : fail(QStringLiteral("cannot write %1").arg(out));
}

// The first page as exported, cut to the items on it with a small margin.
int itemsPicture(const QString& out, const QString& document, const QStringList& args)
{
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    Preferences::instance().setShowSolution(false);
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    if (!doc.load(QFile::encodeName(document).toStdString()))
        return fail(QStringLiteral("cannot open %1").arg(document));
    const double dpi = option(args, QStringLiteral("--dpi"), QStringLiteral("110")).toDouble();
    PageExporter exporter(dpi);
    const QImage page = exporter.renderPageImage(doc.model());
    const LengthRect box = doc.model().boundingBox();
    const double k = dpi / 25.4;
    const double margin = 3.0;
    QRect crop(QPoint(int(std::floor((box.left.millimetres - margin) * k)), int(std::floor((box.top.millimetres - margin) * k))),
               QPoint(int(std::ceil((box.right.millimetres + margin) * k)), int(std::ceil((box.bottom.millimetres + margin) * k))));
    crop = crop.intersected(page.rect());
    if (crop.isEmpty())
        crop = page.rect();
    Preferences::installStore(nullptr);
    return saveImage(page.copy(crop), out) ? 0 : fail(QStringLiteral("cannot write %1").arg(out));
}

int iconPicture(const QString& out, const QString& svg, int size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || size < 1 || size > 1024)
        return fail(QStringLiteral("cannot draw %1 at %2 pixels").arg(svg).arg(size));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return saveImage(image, out) ? 0 : fail(QStringLiteral("cannot write %1").arg(out));
}

// The manual's title: its first "# " heading, which also names every page.
QString manualTitle(const QString& markdown)
{
    const QRegularExpression heading(QStringLiteral(R"(^# +(.+?)\s*$)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = heading.match(markdown);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("Zentrova");
}

// Pictures wider than the text shrink to its width, keeping their shape.
void fitPictures(QTextDocument& text, double maxWidth)
{
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image = text.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (image.isNull())
                continue;
            const double width = std::min(maxWidth, double(image.width()));
            format.setWidth(width);
            format.setHeight(width * image.height() / image.width());
            QTextCursor cursor(&text);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

int manualPdf(const QString& out, const QString& markdownFile, const QString& pictureDir)
{
    QFile source(markdownFile);
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(markdownFile));
    const QString markdown = QString::fromUtf8(source.readAll());
    const QString title = manualTitle(markdown);

    const QString temp = out + QStringLiteral(".part");
    QPdfWriter writer(temp);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zentrova"));
    // Pictures are laid out in screen pixels; at the screen's resolution they keep the width given.
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&writer);
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPointSizeF(10.5);
    text.setDefaultFont(body);
    text.setDefaultStyleSheet(QStringLiteral("code { font-family: 'Liberation Mono'; }"));
    // Every picture the text names is loaded up front: a missing one stops the build.
    std::vector<std::pair<QString, QImage>> pictures;
    const QRegularExpression imageLink(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    for (auto it = imageLink.globalMatch(markdown); it.hasNext();) {
        const QString name = it.next().captured(1);
        QString path = QDir(pictureDir).filePath(QFileInfo(name).fileName());
        if (!QFileInfo::exists(path))
            path = QFileInfo(markdownFile).dir().filePath(name);
        const QImage image(path);
        if (image.isNull())
            return fail(QStringLiteral("the picture %1 is missing").arg(name));
        pictures.emplace_back(name, image);
    }
    // Reading the text clears the document's resources, so the pictures come after it.
    text.setMarkdown(markdown);
    for (const auto& [name, image] : pictures)
        text.addResource(QTextDocument::ImageResource, QUrl(name), image);

    const QRect paper = writer.pageLayout().paintRectPixels(writer.resolution());
    const double footer = writer.resolution() * 0.4;
    const QSizeF pageSize(paper.width(), paper.height() - footer);
    // Pictures get their size before the text is cut into pages.
    fitPictures(text, pageSize.width());
    text.setPageSize(pageSize);

    QPainter painter(&writer);
    if (!painter.isActive())
        return fail(QStringLiteral("cannot write %1").arg(out));
    const int pages = text.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -page * pageSize.height());
        text.drawContents(&painter, QRectF(QPointF(0, page * pageSize.height()), pageSize));
        painter.restore();
        painter.setFont(body);
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(0, paper.height() - footer, paper.width(), footer), Qt::AlignCenter,
                         QStringLiteral("%1 — %2").arg(title).arg(page + 1));
    }
    if (!painter.end())
        return fail(QStringLiteral("cannot write %1").arg(out));
    QFile::remove(out);
    return QFile::rename(temp, out) ? 0 : fail(QStringLiteral("cannot write %1").arg(out));
}

constexpr const char* kUsage = "usage: zentrova_assets window OUT.png DOCUMENT [--zoom Z] [--select I] [--size WxH] [--solution]\n"
                               "                       [--language CODE]\n"
                               "       zentrova_assets items OUT.png DOCUMENT [--dpi N] [--language CODE]\n"
                               "       zentrova_assets icon OUT.png SVG SIZE\n"
                               "       zentrova_assets pdf OUT.pdf MANUAL.md PICTURE_FOLDER\n";

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    initResources();
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString& command = args[0];
    if (command == QLatin1String("window") || command == QLatin1String("items"))
        useInterfaceLanguage(app, args);
    if (command == QLatin1String("window"))
        return windowPicture(args[1], args[2], args);
    if (command == QLatin1String("items"))
        return itemsPicture(args[1], args[2], args);
    if (command == QLatin1String("icon") && args.size() == 4)
        return iconPicture(args[1], args[2], args[3].toInt());
    if (command == QLatin1String("pdf") && args.size() == 4)
        return manualPdf(args[1], args[2], args[3]);
    std::fputs(kUsage, stderr);
    return 2;
}
