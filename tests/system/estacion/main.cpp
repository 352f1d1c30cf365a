// A workstation for the tests. It takes one order per line and answers each with one line: "ok" and any
// particulars, or what the person would have been told instead.
//   arranca               starts as the program does
//   alta NUMBER           adds an employee of that number
//   checa NUMBER MOMENT   types the number into the terminal at that moment, in ISO form
//   hoja PERIOD           writes everybody's attendance sheet over those days
//   calcula PERIOD        calculates everybody's pay and receipts; gives the digest of their files
//   cierra                closes the period last calculated
//   archivo               reads the files of every closed period; gives the digest of each
//   carpeta PATH          drops its connections and goes on in that program folder
//   usuario UID [GID...]  goes on as that user, also a member of those groups

#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTest>
#include <csignal>
#include <iostream>

#include "core/Arranque.h"
#include "core/Carpeta.h"
#include "core/Globales.h"
#include "core/Reloj.h"
#include "core/clsBDD.h"
#include "payroll/ArchivoDeCorte.h"
#include "payroll/Cierre.h"
#include "payroll/RejillaDePago.h"
#include "platform/database/ConnectionPool.h"
#include "platform/files/Files.h"
#include "platform/widgets/Look.h"
#include "reports/HojaDeAsistencias.h"
#include "support/Datos.h"
#include "support/Formas.h"
#include "system/Resumen.h"
#include "terminal/frmRiduzevi.h"

namespace {

class Puesto {
public:
    QString Obedece(const QStringList& orden) {
        try {
            if (orden[0] == "arranca") return Arranca();
            if (orden[0] == "alta") return Alta(orden[1]);
            if (orden[0] == "checa") return Checa(orden[1], QDateTime::fromString(orden[2], Qt::ISODate));
            if (orden[0] == "hoja") return Hoja(PeriodoDePago::Lee(orden[1]));
            if (orden[0] == "calcula") return Calcula(PeriodoDePago::Lee(orden[1]));
            if (orden[0] == "cierra") return Cierra();
            if (orden[0] == "archivo") return Archivo();
            if (orden[0] == "carpeta") return CambiaDeCarpeta(orden.mid(1).join(' '));
            if (orden[0] == "usuario") return CambiaDeUsuario(orden.mid(1));
            return "Unknown order.";
        } catch (const FalloDeArranque& fallo) {
            return QString(fallo.what()) + ' ' + fallo.causa;
        } catch (const std::exception& error) {
            return error.what();
        }
    }

private:
    static QString Arranca() {
        PreparaInstalacion();
        ResuelveCierresInterrumpidos();
        EligeLineasDelTerminal(15'360);
        giPuertoWeb = 0;
        return "ok";
    }

    static QString Alta(const QString& numero) {
        AltaEmpleado(numero, "Ana", "Peña");
        return "ok";
    }

    QString Checa(const QString& numero, const QDateTime& momento) {
        FijaReloj(momento);
        if (!terminal_) {
            terminal_ = std::make_unique<frmRiduzevi>();
            terminal_->show();
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& entrada = Control<QLineEdit>(*terminal_, "txtEntrada");
        QTest::keyClicks(&entrada, numero);
        QTest::keyClick(&entrada, Qt::Key_Return);
        return Texto(*terminal_, "pnlNumero").startsWith(numero + ':') ? "ok"
                                                                       : Texto(*terminal_, "pnlSaludo");
    }

    static QString Hoja(const PeriodoDePago& periodo) {
        clsBDD bdd(gsConexion);
        HojaDeAsistencias(LeePlantilla(bdd), {periodo.inicio, periodo.fin}).Guarda(Ruta("RepAsist.htm"));
        return "ok";
    }

    QString Calcula(const PeriodoDePago& periodo) {
        std::vector<int> todos;
        for (const Fila& fila : clsBDD(gsConexion).Lee("SELECT idPersonal FROM PERSONAL ORDER BY 1")) {
            todos.push_back(fila[0].Entero());
        }
        nomina_ = CalculaNomina(periodo, todos);
        recibos_ = GeneraRecibos(nomina_, {periodo.inicio, periodo.fin, 2});
        return "ok " + Resumen(recibos_.pagina.Bytes(), CSVDePago(nomina_, periodo.ClaveCorte()).Bytes());
    }

    QString Cierra() const {
        CierraPeriodo(nomina_, recibos_);
        return "ok";
    }

    static QString Archivo() {
        QStringList resumenes("ok");
        for (const QString& clave : CortesArchivados()) {
            const ArchivoDeCorte archivo(clave);
            resumenes << Resumen(platform::readFile(archivo.RutaRecibos()),
                                 platform::readFile(archivo.RutaDatos()));
        }
        return resumenes.join(' ');
    }

    static QString CambiaDeCarpeta(const QString& ruta) {
        platform::closeIdleConnections();
        qputenv("RAZOZU_DIR", ruta.toUtf8());
        return "ok";
    }

    static QString CambiaDeUsuario(const QStringList& ids) {
        const uid_t usuario = ids[0].toUInt();
        std::vector<gid_t> grupos;
        for (const QString& grupo : ids.mid(1)) grupos.push_back(grupo.toUInt());
        if (setgroups(grupos.size(), grupos.data()) != 0 || setgid(usuario) != 0 || setuid(usuario) != 0)
            return strerror(errno);
        // The leak checker has to look into its own process.
        prctl(PR_SET_DUMPABLE, 1);
        return "ok";
    }

    std::unique_ptr<frmRiduzevi> terminal_;
    Nomina nomina_;
    Recibos recibos_;
};

}  // namespace

int main(int argc, char** argv) {
    // A write past the limit on file sizes then just fails, as one on a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("qt.qpa.*=false");
    const QApplication aplicacion(argc, argv);
    platform::setUpLook();

    Puesto puesto;
    std::cout << "ok" << std::endl;
    for (std::string orden; std::getline(std::cin, orden);) {
        const QString respuesta = puesto.Obedece(QString::fromStdString(orden).split(' '));
        std::cout << respuesta.simplified().toStdString() << std::endl;
    }
}
