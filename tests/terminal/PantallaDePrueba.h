#pragma once

#include <QApplication>
#include <QTest>

#include "VozDePrueba.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "support/Guion.h"
#include "support/Instalacion.h"
#include "terminal/frmRiduzevi.h"

// Opens the real terminal, with a voice and a photo program that only take notes, and works it.
class PantallaDePrueba {
protected:
    // Its timers only tick through Tic, however slow the machine.
    void Abre(QSize tamano = {1024, 768}) {
        giPuertoWeb = puerto;
        forma = std::make_unique<frmRiduzevi>(Perifericos{voz.Fabrica(), Ruta("programa de fotos")});
        for (QTimer* temporizador : forma->findChildren<QTimer*>()) temporizador->blockSignals(true);
        forma->showNormal();
        forma->resize(tamano);
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), 30'000));
    }

    // As a scanner does: into whatever has the focus.
    void Pasa(const QString& codigo) {
        for (const QChar letra : codigo + '\r') {
            QApplication::processEvents();
            QWidget* foco = QApplication::focusWidget();
            QTest::keyClicks(foco ? foco : forma->focusWidget(), letra);
        }
    }

    void Tic(const QString& nombre) {
        auto& temporizador = Control<QTimer>(*forma, nombre);
        ASSERT_TRUE(temporizador.isActive()) << nombre;
        temporizador.blockSignals(false);
        QMetaObject::invokeMethod(&temporizador, "timeout");
        temporizador.blockSignals(true);
    }

    // The greeting and the three lines.
    QString Panel() const {
        QStringList textos;
        for (const char* nombre : {"pnlSaludo", "pnlNombre", "pnlNumero", "pnlOtro"}) {
            textos << Texto(*forma, nombre);
        }
        return textos.join('|');
    }

    int puerto = 0;
    Guion guion;
    VozDePrueba voz;
    std::unique_ptr<frmRiduzevi> forma;
};

inline void PonLaHora(int hora, int minuto) {
    FijaReloj(QDateTime(Hoy(), QTime(hora, minuto)));
}

// An active row of one of the tables of texts, whose window is given in days from today.
inline void Publica(const QString& tabla, Campos campos, int desde = 0, int hasta = 0, int activo = 1) {
    campos.insert(campos.end(),
                  {{"iActivo", activo}, {"dInicio", Hoy().addDays(desde)}, {"dFin", Hoy().addDays(hasta)}});
    clsBDD(gsConexion).Inserta(tabla, campos);
}

inline void PonImagen(const QString& relativa, QSize tamano, const QColor& color = Qt::darkCyan) {
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(color);
    ASSERT_TRUE(imagen.save(Ruta(relativa), "PNG"));
}

inline QStringList Registros() {
    return Consulta(
        "SELECT cNumEmp, dReg, iHora, cFoto, idPuerta, cTipoReg, cNombre FROM REGISTRO "
        "ORDER BY idRegistro");
}
