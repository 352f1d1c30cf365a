#pragma once

#include <QMainWindow>
#include <QMdiArea>

class Ribbon;

// The administration window, for the user of gsUsuario and giPerfil. Each command is a QAction.
class mdiInicio : public QMainWindow {
    Q_OBJECT

public:
    mdiInicio();

signals:
    // The user closed the window and confirmed: the whole program is to end.
    void Termina();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaComandos();
    void iniciaMenu();
    void Ribbon1_ButtonClick(const QString& id);

    Ribbon* Ribbon1;
    QMdiArea* escritorio_;
};
