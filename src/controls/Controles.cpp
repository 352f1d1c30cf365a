#include "controls/Controles.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>
#include <QValidator>

#include "core/Producto.h"
#include "core/Reloj.h"
#include "platform/widgets/Look.h"

namespace {

class FiltroDeEspacios : public QValidator {
public:
    FiltroDeEspacios(Letras letras, QObject* padre) : QValidator(padre), letras_(letras) {}

    State validate(QString& texto, int& cursor) const override {
        cursor -= static_cast<int>(texto.left(cursor).count(' '));
        texto.remove(' ');
        if (letras_ == Letras::kMayusculas) {
            for (QChar& letra : texto) letra = letra.toUpper();
        }
        return Acceptable;
    }

private:
    Letras letras_;
};

class Boton : public QPushButton {
public:
    Boton(const QString& texto, int ancho) : QPushButton(texto), tamano_(platform::twips(ancho, 435)) {
        setAutoDefault(false);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return QPushButton::sizeHint().expandedTo(tamano_); }

private:
    QSize tamano_;
};

}  // namespace

QLabel* NuevaEtiqueta(const QString& texto, const QString& nombre) {
    auto* etiqueta = Nuevo<QLabel>(nombre, texto);
    etiqueta->setTextFormat(Qt::PlainText);
    return etiqueta;
}

QLabel* NuevaBanda(const QString& texto, const QString& nombre) {
    QLabel* banda = NuevaEtiqueta(texto, nombre);
    banda->setFont(platform::namedFont("Verdana", 9, true));
    banda->setMargin(platform::twips(90));
    platform::setTextColor(banda, platform::systemColor(platform::SystemColor::HighlightText));
    platform::setBackgroundColor(banda, platform::systemColor(platform::SystemColor::Highlight));
    return banda;
}

QLabel* NuevaEtiquetaOculta(const QString& texto, const QString& nombre) {
    QLabel* etiqueta = NuevaEtiqueta(texto, nombre);
    etiqueta->hide();
    return etiqueta;
}

QLabel* EnNegritas(QLabel* etiqueta) {
    QFont letra = etiqueta->font();
    letra.setBold(true);
    etiqueta->setFont(letra);
    return etiqueta;
}

QWidget* ConLeyenda(QWidget* control, const QString& leyenda) {
    auto* linea = new QWidget;
    auto* fila = new QHBoxLayout(linea);
    fila->setContentsMargins({});
    fila->addWidget(control);
    fila->addWidget(NuevaEtiqueta(leyenda), 1);
    return linea;
}

QPushButton* NuevoBoton(const QString& nombre, const QString& texto, int ancho) {
    return Nuevo<Boton>(nombre, texto, ancho);
}

QPushButton* NuevoBotonConImagen(const QString& nombre, const QString& icono, const QString& ayuda) {
    QPushButton* boton = NuevoBoton(nombre, {});
    boton->setFixedSize(platform::twips(675, 675));
    boton->setIcon(QIcon(":/iconos/" + icono + ".svg"));
    boton->setIconSize(platform::twips(480, 480));
    boton->setToolTip(ayuda);
    boton->setAccessibleName(ayuda);
    return boton;
}

QLineEdit* NuevaCaja(const QString& nombre, int maximo) {
    auto* caja = Nuevo<QLineEdit>(nombre);
    caja->setMaxLength(maximo);
    return caja;
}

QLineEdit* NuevaCajaSecreta(const QString& nombre, int maximo) {
    QLineEdit* caja = NuevaCaja(nombre, maximo);
    caja->setEchoMode(QLineEdit::Password);
    caja->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");
    return caja;
}

QLineEdit* NuevaCajaDeConsulta(const QString& nombre) {
    QLineEdit* caja = NuevaCaja(nombre);
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::ClickFocus);
    QPalette gris = caja->palette();
    gris.setColor(QPalette::Base, platform::systemColor(platform::SystemColor::ButtonFace));
    caja->setPalette(gris);
    return caja;
}

QPlainTextEdit* NuevoMemo(const QString& nombre, int maximo) {
    auto* memo = Nuevo<QPlainTextEdit>(nombre);
    memo->setTabChangesFocus(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    if (maximo == 0) return memo;
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maximo] {
        // What was just typed or pasted gives way, not the end of the text.
        qsizetype sobran = TextoDelMemo(memo).size() - maximo;
        QTextCursor cursor = memo->textCursor();
        while (sobran > 0 && !cursor.atStart()) {
            sobran -= cursor.atBlockStart() ? 2 : 1;
            cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        }
        if (cursor != memo->textCursor()) cursor.removeSelectedText();
    });
    return memo;
}

QString TextoDelMemo(const QPlainTextEdit* memo) {
    return memo->toPlainText().replace('\n', "\r\n");
}

QDateEdit* NuevaFecha(const QString& nombre) {
    auto* fecha = Nuevo<QDateEdit>(nombre, Hoy());
    fecha->setDisplayFormat("dd/MM/yyyy");
    fecha->setCalendarPopup(true);
    return fecha;
}

QComboBox* NuevoCombo(const QString& nombre) {
    auto* combo = Nuevo<QComboBox>(nombre);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(10);
    return combo;
}

void SinEspacios(QLineEdit* caja, Letras letras) {
    caja->setValidator(new FiltroDeEspacios(letras, caja));
}

bool EnterComoTab(int codigo) {
    if (QWidget* foco = QApplication::focusWidget(); foco && codigo == '\r') {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(foco, &tab);
    }
    return codigo == '\r' || codigo == '\t';
}

void AbreSitioWeb() {
    QDesktopServices::openUrl(QUrl("https://" + kSitioWeb));
}
