#pragma once
// Made-up contents of the demo enterprise: divisions, departments with their kinds of work,
// the factors of each kind of work, and names of people.

#include <QList>
#include <QString>

namespace kelm::dbsetup::demo {

struct Job {
    QString name;            // workstation short name
    QList<int> factors;      // DCzynn ids defined on the workstation
    bool office = false;     // a pregnant employee may work here
    bool apprentice = false; // juveniles may be trained here
};

struct Department {
    QString name;
    QList<int> jobs; // indexes into jobs()
};

const QList<Job>& jobs();
const QList<Department>& departments();
const QList<QString>& divisionNames();

const QList<QString>& maleFirstNames();
const QList<QString>& femaleFirstNames();
// Surnames as masculine and feminine form.
struct Surname {
    QString male;
    QString female;
};
const QList<Surname>& surnames();

// The nuisance-noise kind keeps a room type per workstation (OHalU, OCzStan.Dodatkowe 1).
inline constexpr int kNuisanceNoise = 30004;

} // namespace kelm::dbsetup::demo
