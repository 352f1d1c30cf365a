#pragma once

#include <QUrl>
#include <QWidget>
#include <memory>

#include "platform/browser/Page.h"

class QPrinter;

namespace platform {

class PageView;

// Shows, prints and saves HTML files, with the files that they link from below the program folder. The web
// engine starts only when a page is first visible or printed.
class Browser : public QWidget {
    Q_OBJECT

public:
    explicit Browser(const QString& name, QWidget* parent = nullptr);
    ~Browser() override;

    // Reads the file at once, so that rewriting it changes neither what is shown, printed nor saved.
    // One that cannot be read shows as a notice.
    void navigate(const QString& path);
    void navigate(Page page);
    const QString& path() const { return page_.path(); }

    // Opens the print dialog and returns when it closes; the printing goes on until printFinished, and the
    // browser must live that long. Does nothing while an earlier printing goes on.
    void print();
    bool isPrinting() const { return printer_ != nullptr; }

    // Opens the save dialog and writes the page, pictures included, as one file. Throws FileError.
    void save();

signals:
    void loaded();
    // Once for each print(), never before it has returned. `failure` is a sentence for the user; it is empty
    // when the page was printed or the dialog was cancelled.
    void printFinished(const QString& failure);

protected:
    void showEvent(QShowEvent*) override;

private:
    void startView();
    void display();
    void finishLoading(bool succeeded);
    void sendToPrinter();
    void writePdf(const QByteArray& pdf);
    void finishPrinting(const QString& failure);

    Page page_;
    PageView* view_ = nullptr;
    QUrl address_;
    bool loaded_ = false;
    bool broken_ = false;
    std::unique_ptr<QPrinter> printer_;
    bool printWhenLoaded_ = false;
};

}  // namespace platform
