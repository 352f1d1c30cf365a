#include "platform/browser/Browser.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineLoadingInfo>

#include "platform/browser/PageView.h"
#include "platform/browser/Spool.h"
#include "platform/files/Files.h"

namespace platform {
namespace {

const QString kNotPrinted = "No se logró enviar la página a la impresora.";

std::unique_ptr<QPrinter> newPrinter(const QString& pagePath) {
    auto printer = std::make_unique<QPrinter>();
    printer->setDocName(QFileInfo(pagePath).completeBaseName());
    if (printer->outputFormat() == QPrinter::PdfFormat) printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageMargins(QMarginsF() + 10, QPageLayout::Millimeter);
    return printer;
}

}  // namespace

Browser::Browser(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Mid);
    setAutoFillBackground(true);
    (new QVBoxLayout(this))->setContentsMargins(QMargins() + 1);
}

Browser::~Browser() {
    // The view reads the page until its end.
    if (view_) view_->page()->disconnect(this);
    delete std::exchange(view_, nullptr);
}

void Browser::navigate(const QString& path) {
    navigate(Page(path));
}

void Browser::navigate(Page page) {
    page_ = std::move(page);
    if (view_) {
        display();
    } else if (isVisible()) {
        startView();
    }
}

void Browser::showEvent(QShowEvent*) {
    if (!view_ && !path().isEmpty()) startView();
}

void Browser::startView() {
    view_ = PageView::create(page_, this);
    layout()->addWidget(view_);
    setFocusProxy(view_);
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
        // An earlier page may still be reporting its end.
        if (load.url().query() != address_.query()) return;
        if (load.status() == QWebEngineLoadingInfo::LoadSucceededStatus) finishLoading(true);
        if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus) finishLoading(false);
    });
    connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this, [this] { finishLoading(false); });
    display();
}

void Browser::display() {
    loaded_ = broken_ = false;
    address_ = view_->display();
}

void Browser::finishLoading(bool succeeded) {
    loaded_ = succeeded;
    broken_ = !succeeded;
    if (std::exchange(printWhenLoaded_, false)) succeeded ? sendToPrinter() : finishPrinting(kNotPrinted);
    if (succeeded) emit loaded();
}

void Browser::print() {
    if (isPrinting()) return;
    printer_ = newPrinter(path());
    // On the heap, because its parent may be deleted while it waits.
    const QPointer dialog = new QPrintDialog(printer_.get(), this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog) return;
    delete dialog;
    if (!accepted || path().isEmpty()) return finishPrinting({});

    if (!view_) startView();
    if (broken_) display();
    printWhenLoaded_ = !loaded_;
    if (loaded_) sendToPrinter();
}

void Browser::sendToPrinter() {
    // Always by way of a PDF: the view's own printing enlarges a page that has margins and cuts it off.
    view_->printToPdf(
        [this](const QByteArray& pdf) {
            if (view_) writePdf(pdf);
        },
        printer_->pageLayout(), printer_->pageRanges());
}

void Browser::writePdf(const QByteArray& pdf) {
    if (pdf.isEmpty()) return finishPrinting(kNotPrinted);
    if (printer_->outputFormat() != QPrinter::PdfFormat) {
        return finishPrinting(spoolPdf(*printer_, pdf));
    }
    try {
        // A file that the user named in the print dialog.
        writeFile(printer_->outputFileName(), pdf, FileAccess::Usual);
        finishPrinting({});
    } catch (const FileError& error) {
        finishPrinting(error.what());
    }
}

void Browser::finishPrinting(const QString& failure) {
    // Out of the engine's call, since the receiver may open a box or delete the browser.
    QTimer::singleShot(0, this, [this, failure] {
        printer_.reset();
        emit printFinished(failure);
    });
}

void Browser::save() {
    const QPointer dialog =
        new QFileDialog(this, "Guardar como", QDir::homePath(), "Página web (*.htm *.html)");
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("htm");
    dialog->selectFile(QFileInfo(path()).fileName());
    const QString target = dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    if (!target.isEmpty()) writeFile(target, page_.selfContained(), FileAccess::Usual);
}

}  // namespace platform
