#include "platform/browser/PageView.h"

#include <unistd.h>

#include <QBuffer>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <mutex>

namespace platform {
namespace {

// Files reach the engine through a scheme of our own, which lets us choose their encoding and spelling.
constexpr char kScheme[] = "page";

void configureEngine() {
    // Chromium refuses to run its sandbox as root.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Still pages need no graphics card, and using one would make Qt recreate the window that shows them.
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu");

    QLoggingCategory::setFilterRules("qt.webenginecontext*=false");

    QWebEngineUrlScheme scheme(kScheme);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

class FileServer : public QWebEngineUrlSchemeHandler {
public:
    FileServer(const Page& shown, QObject* parent) : QWebEngineUrlSchemeHandler(parent), shown_(shown) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = job->requestUrl().path();
        const Resource resource = path == shown_.path()
                                      ? Resource{"text/html;charset=windows-1252", shown_.html()}
                                      : readResource(path);
        if (resource.mimeType.isEmpty()) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        auto* body = new QBuffer(job);
        body->setData(resource.bytes);
        job->reply(resource.mimeType, body);
    }

private:
    const Page& shown_;
};

class NetworkBlocker : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        // Not even a file: address, which the engine would read itself, from wherever it leads.
        request.block(!QStringList{kScheme, "data"}.contains(request.requestUrl().scheme()));
    }
};

class PageWithoutLinks : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override {
        return type == NavigationTypeTyped && url.scheme() == kScheme;
    }
};

}  // namespace

PageView* PageView::create(const Page& shown, QWidget* parent) {
    static std::once_flag configured;
    std::call_once(configured, configureEngine);
    return new PageView(shown, parent);
}

PageView::PageView(const Page& shown, QWidget* parent)
    : QWebEngineView(parent), shown_(shown), profile_(new QWebEngineProfile(this)) {
    profile_->installUrlSchemeHandler(kScheme, new FileServer(shown, profile_));
    profile_->setUrlRequestInterceptor(new NetworkBlocker(profile_));
    QWebEngineSettings* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings->setDefaultTextEncoding("windows-1252");
    settings->setFontFamily(QWebEngineSettings::StandardFont, "DejaVu Sans");
    setPage(new PageWithoutLinks(profile_, this));
    setContextMenuPolicy(Qt::NoContextMenu);
}

PageView::~PageView() {
    // A page must go before its profile.
    delete page();
}

QUrl PageView::display() {
    QUrl address;
    address.setScheme(kScheme);
    address.setPath(shown_.path(), QUrl::DecodedMode);
    address.setQuery(QString::number(++displays_));
    load(address);
    return address;
}

}  // namespace platform
