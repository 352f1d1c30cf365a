/*
 * Edits one weekday's shift: four times, the day on which three of them fall, and whether the day
 * is worked. Muestra spreads a DiaHorario over the controls and Turno gathers it again, with the
 * entry day fixed to the row's own. The two helper widgets keep values that the screen alone would
 * lose or leave unclear: CajaDeHora remembers the time it was given, and EtiquetaDeDia marks a day
 * other than the shift's own.
 */
#include "personnel/RenglonDeHorario.h"

#include <QFocusEvent>
#include <QTimeEdit>
#include <QTimer>

#include "controls/Controles.h"
#include "core/Fechas.h"
#include "platform/widgets/Look.h"

namespace {

// Monday first: the position plus one is the weekday's number, so "Mar" is 2. EtiquetaDeDia
// converts in both directions with this list, so its order must not change.
const QStringList kAbreviaturas{"Lun", "Mar", "Mie", "Jue", "Vie", "Sab", "Dom"};

// A text that is not in the list gives 0, since indexOf returns -1.
int QueDiaEs(const QString& PsDia) {
    return static_cast<int>(kAbreviaturas.indexOf(PsDia)) + 1;
}

}  // namespace

// A 24-hour time box that reads and shows an Hora, whose number is hours times 100 plus minutes:
// 17:30 is 1730.
class CajaDeHora : public QTimeEdit {
public:
    CajaDeHora() {
        setDisplayFormat("HH:mm");
        setWrapping(true);
    }

    void Muestra(Hora hora) {
        mostrada_ = hora;
        setTime(EnElReloj(hora));
    }

    // A stored time that no clock shows, such as 24:00, stays as it is until it is edited.
    Hora Lee() {
        // Takes in digits typed but not yet accepted by the box; otherwise time() could still be
        // the earlier one.
        interpretText();
        // While the clock reads the same as when it was filled, the original value comes back:
        // 2400 shows as 00:00 and is returned as 2400.
        return time() == EnElReloj(mostrada_) ? mostrada_ : Hora(time().hour() * 100 + time().minute());
    }

protected:
    // Otherwise the digits typed after a click would go in wherever it fell.
    void focusInEvent(QFocusEvent* evento) override {
        QTimeEdit::focusInEvent(evento);
        if (evento->reason() != Qt::MouseFocusReason) return;
        // Put off until the click has been handled, because the click places the cursor after this
        // event and would undo the selection.
        QTimer::singleShot(0, this, [this] { setSelectedSection(HourSection); });
    }

private:
    // The remainder is taken before turning minutes into seconds: 24:00 is 1440 minutes, which
    // leaves 0, and 17:00 is 1020 minutes, or 61200 seconds.
    static QTime EnElReloj(Hora hora) { return QTime(0, 0).addSecs(hora.EnMinutos() % (24 * 60) * 60); }

    Hora mostrada_;
};

// The weekday on which a time falls. A double click switches between the shift's own day and the next.
class EtiquetaDeDia : public QLabel {
public:
    explicit EtiquetaDeDia(int propio) : propio_(propio) {
        setAlignment(Qt::AlignCenter);
        setFixedWidth(platform::twips(465));
        setCursor(Qt::PointingHandCursor);
        setToolTip("Doble clic para cambiar entre el mismo día y el siguiente.");
    }

    // A day outside 1 to 7, such as 0, is shown as the shift's own day.
    void Muestra(int dia) {
        setText(kAbreviaturas.value(dia - 1, kAbreviaturas[propio_ - 1]));
        const bool otroDia = Lee() != propio_;
        setAutoFillBackground(otroDia);
        setBackgroundRole(otroDia ? QPalette::Highlight : QPalette::Window);
        setForegroundRole(otroDia ? QPalette::HighlightedText : QPalette::WindowText);
    }

    // The text is the label's only record of the day, so it must stay one of kAbreviaturas.
    int Lee() const { return QueDiaEs(text()); }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override {
        // Sunday is followed by Monday: 7 % 7 + 1 is 1. From a day other than its own, the label
        // goes back to its own.
        Muestra(Lee() == propio_ ? propio_ % 7 + 1 : propio_);
    }

private:
    const int propio_;
};

RenglonDeHorario::RenglonDeHorario(QGridLayout& rejilla, int dia)
    : dia_(dia),
      pnlDia(NuevoBoton("pnlDia", NombreDelDia(dia), 1140)),
      txtEntrada(Nuevo<CajaDeHora>("txtEntrada")),
      txtSalida(Nuevo<CajaDeHora>("txtSalida")),
      txtSaleCom(Nuevo<CajaDeHora>("txtSaleCom")),
      txtEntraCom(Nuevo<CajaDeHora>("txtEntraCom")),
      lblDiaSalida(Nuevo<EtiquetaDeDia>("lblDiaSalida", dia)),
      lblDiaSaleCom(Nuevo<EtiquetaDeDia>("lblDiaSaleCom", dia)),
      lblDiaEntraCom(Nuevo<EtiquetaDeDia>("lblDiaEntraCom", dia)) {
    rejilla.addWidget(pnlDia, dia, 0);
    for (int columna = 1; QWidget * control : Casillas()) {
        QSizePolicy politica = control->sizePolicy();
        // A hidden control keeps its space, so the row does not collapse when it becomes a rest
        // day.
        politica.setRetainSizeWhenHidden(true);
        control->setSizePolicy(politica);
        rejilla.addWidget(control, dia, columna++);
    }
    pnlDia->setToolTip("Clic para cambiar entre día laborable y de descanso.");
    // The row is no QObject, so nothing breaks this connection when it is destroyed: it must
    // outlive the clicks on pnlDia.
    QObject::connect(pnlDia, &QPushButton::clicked, pnlDia, [this] { DiaActivo(!activo_); });
}

// A worked day from 08:00 to 17:00, all on the same date, with the meal times left at their
// default.
DiaHorario RenglonDeHorario::Habitual() const {
    return {.activo = true,
            .diaEnt = dia_,
            .horaEnt = Hora(800),
            .diaSalCom = dia_,
            .diaEntCom = dia_,
            .diaSal = dia_,
            .horaSal = Hora(1700)};
}

void RenglonDeHorario::Muestra(const DiaHorario& turno) {
    txtEntrada->Muestra(turno.horaEnt);
    txtSalida->Muestra(turno.horaSal);
    txtSaleCom->Muestra(turno.horaSalCom);
    txtEntraCom->Muestra(turno.horaEntCom);
    lblDiaSalida->Muestra(turno.diaSal);
    lblDiaSaleCom->Muestra(turno.diaSalCom);
    lblDiaEntraCom->Muestra(turno.diaEntCom);
    DiaActivo(turno.activo);
}

// Hidden controls are read too, so a rest day keeps its times and gets them back if it is made a
// working day again.
DiaHorario RenglonDeHorario::Turno() const {
    return {.activo = activo_,
            .diaEnt = dia_,
            .horaEnt = txtEntrada->Lee(),
            .diaSalCom = lblDiaSaleCom->Lee(),
            .horaSalCom = txtSaleCom->Lee(),
            .diaEntCom = lblDiaEntraCom->Lee(),
            .horaEntCom = txtEntraCom->Lee(),
            .diaSal = lblDiaSalida->Lee(),
            .horaSal = txtSalida->Lee()};
}

// Goes through Lee and Muestra, so a 24:00 is copied as 24:00 and not as 00:00.
void RenglonDeHorario::CopiaLasHorasDe(const RenglonDeHorario& otro) {
    txtEntrada->Muestra(otro.txtEntrada->Lee());
    txtSalida->Muestra(otro.txtSalida->Lee());
    txtSaleCom->Muestra(otro.txtSaleCom->Lee());
    txtEntraCom->Muestra(otro.txtEntraCom->Lee());
}

void RenglonDeHorario::DiaActivo(bool PiActivo) {
    activo_ = PiActivo;
    pnlDia->setFlat(!activo_);
    for (QWidget* control : Casillas()) control->setVisible(activo_);
}

// The constructor gives these columns 1 to 7 in this order, and DiaActivo hides or shows the same
// set.
std::array<QWidget*, 7> RenglonDeHorario::Casillas() const {
    return {txtEntrada, lblDiaSalida, txtSalida, lblDiaSaleCom, txtSaleCom, lblDiaEntraCom, txtEntraCom};
}
