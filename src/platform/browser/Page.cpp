#include "platform/browser/Page.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QUrl>

#include "platform/files/Beneath.h"
#include "platform/files/Files.h"
#include "platform/files/ReplaceMatches.h"
#include "platform/files/Spelling.h"
#include "platform/files/Windows1252.h"

namespace platform {
namespace {

constexpr auto kAnyCase = QRegularExpression::CaseInsensitiveOption;

// The reports' style sheet puts its colours in quotes, which the engine would ignore.
QByteArray withPlainColors(const QByteArray& html) {
    static const QRegularExpression sheet("<style[^<]*", kAnyCase);
    static const QRegularExpression color(R"((color\s*:\s*)'(#?\w+)')", kAnyCase);
    return toWindows1252(replaceMatches(fromWindows1252(html), sheet, [](const auto& match) {
        return match.captured().replace(color, "\\1\\2");
    }));
}

QByteArray notice(const QString& text) {
    return toWindows1252(
        "<body style='color:#555;text-align:center;margin-top:80px'>"
        "<h3>No se puede mostrar la página.</h3><p>" +
            text.toHtmlEscaped() + "</p></body>",
        Unmappable::HtmlEntity);
}

}  // namespace

Page::Page(const QString& path, const QByteArray& html)
    : path_(findPath({}, QFileInfo(path).absoluteFilePath())), html_(withPlainColors(html)) {}

Page::Page(const QString& path) : Page(path, {}) {
    try {
        html_ = withPlainColors(readFile(path_));
    } catch (const FileError& error) {
        html_ = notice(error.what());
    }
}

QByteArray Page::selfContained() const {
    static const QRegularExpression picture(
        R"re((<\w[^<>]*\s(?:src|background)\s*=\s*)(?|"([^"]*)"|'([^']*)'|([^\s>]+)))re", kAnyCase);
    static const QRegularExpression head(R"(<head\b[^>]*>)", kAnyCase);

    QString text = replaceMatches(fromWindows1252(html_), picture, [this](const auto& match) -> QString {
        const QString link =
            QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText().replace('\\', '/');
        const Resource found = readResource(QUrl::fromLocalFile(path_).resolved(QUrl(link)).toLocalFile());
        if (!found.mimeType.startsWith("image/")) return match.captured();
        return match.captured(1) + "\"data:" + found.mimeType + ";base64," + found.bytes.toBase64() + '"';
    });
    text.insert(std::max<qsizetype>(0, head.match(text).capturedEnd()), "<meta charset='windows-1252'>");
    return toWindows1252(text);
}

Resource readResource(const QString& absolutePath) {
    const QString path = findPath({}, QDir::cleanPath(absolutePath));
    const std::unique_ptr<QFile> file =
        !belowProgramFolder(path).isEmpty() && QFileInfo(path).isFile() ? openFile(path) : nullptr;
    if (!file) return {};
    const QByteArray bytes = file->readAll();
    return {QMimeDatabase().mimeTypeForFileNameAndData(path, bytes).name().toLatin1(), bytes};
}

}  // namespace platform
