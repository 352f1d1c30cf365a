#pragma once

#include <QWebEngineView>

#include "platform/browser/Page.h"

namespace platform {

// The web engine, confined to one page and the files that it links: no scripts, no network, no links to
// follow and nothing kept on disk. Creating the first one starts the engine.
class PageView : public QWebEngineView {
public:
    // `shown` must outlive the view, which serves it no file from outside the program folder.
    static PageView* create(const Page& shown, QWidget* parent);
    ~PageView() override;

    // Shows what the page holds now, and returns the address under which it does.
    QUrl display();

private:
    PageView(const Page& shown, QWidget* parent);

    const Page& shown_;
    QWebEngineProfile* profile_;
    int displays_ = 0;
};

}  // namespace platform
