-- The noise family's measurement values: one row per measurement session and noise factor,
-- keyed by the measurement's PCzynSes ID, with the measured levels, the limits the measurement
-- was assessed against, their uncertainties and the card version. Levels and limits are dB in
-- single precision. Also the room type of onerous infrasound on a workstation (that of onerous
-- noise is kept in OHalU).

-- Noise as a hazard to health (30001).
CREATE TABLE PHalF (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  ZmPoz         FLOAT,
  DopPoz        FLOAT,
  DopPozK       FLOAT,
  DopPozM       FLOAT,
  ZmSzcz        FLOAT,
  DopSzcz       FLOAT,
  ZmMaks        FLOAT,
  DopMaks       FLOAT,
  OkresPom      SMALLINT DEFAULT 0,
  WERSJA        SMALLINT,
  DOPSZCZKM     FLOAT,
  DOPMAKSKM     FLOAT,
  CNP           FLOAT,
  ProgDzPoz     FLOAT,
  ProgDzSzcz    FLOAT,
  ZmPozNP       FLOAT,
  ZmSzczNP      FLOAT,
  ZmMaksNP      FLOAT,
  PozUfnosc     BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_PHalF PRIMARY KEY (ID),
  CONSTRAINT UQ_PHalF UNIQUE (IDSesjaPom, IDCzynn)
);

-- Noise as an onerous factor (30004); OkresPom is written by its card editor only.
CREATE TABLE PHalU (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  ZmPoz         FLOAT,
  DopPoz        FLOAT,
  ZmSzcz        FLOAT,
  DopSzcz       FLOAT,
  ZmMaks        FLOAT,
  DopMaks       FLOAT,
  RodzPomieszcz INTEGER DEFAULT 0,
  DOPSZCZKM     FLOAT,
  DOPMAKSKM     FLOAT,
  CNP           FLOAT,
  WERSJA        SMALLINT,
  ZmPozNP       FLOAT,
  ZmSzczNP      FLOAT,
  ZmMaksNP      FLOAT,
  PozUfnosc     BLOB SUB_TYPE TEXT,
  OkresPom      SMALLINT DEFAULT 0,
  CONSTRAINT PK_PHalU PRIMARY KEY (ID),
  CONSTRAINT UQ_PHalU UNIQUE (IDSesjaPom, IDCzynn)
);

-- Infrasound as a hazard to health (30002): octave bands 4, 8, 16 and 31.5 Hz (version 1),
-- G-weighted and peak levels (versions 2 and 3).
CREATE TABLE PHalInfF (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  ZmPoz4        FLOAT,
  DopPoz4       FLOAT,
  DopPoz4KM     FLOAT,
  ZmPoz8        FLOAT,
  DopPoz8       FLOAT,
  DopPoz8KM     FLOAT,
  ZmPoz16       FLOAT,
  DopPoz16      FLOAT,
  DopPoz16KM    FLOAT,
  ZmPoz31       FLOAT,
  DopPoz31      FLOAT,
  DopPoz31KM    FLOAT,
  ZmMaks4       FLOAT,
  DopMaks4      FLOAT,
  ZmMaks8       FLOAT,
  DopMaks8      FLOAT,
  ZmMaks16      FLOAT,
  DopMaks16     FLOAT,
  ZmMaks31      FLOAT,
  DopMaks31     FLOAT,
  Wersja        SMALLINT,
  RPozG         FLOAT,
  DopRPozG      FLOAT,
  DopRPGKM      FLOAT,
  SzczPoz       FLOAT,
  DopSzcz       FLOAT,
  OkresPom      SMALLINT DEFAULT 0,
  DopSzczKM     FLOAT,
  CNP           FLOAT,
  RPozGNP       FLOAT,
  SzczPozNP     FLOAT,
  PozUfnosc     VARCHAR(250),
  CONSTRAINT PK_PHalInfF PRIMARY KEY (ID),
  CONSTRAINT UQ_PHalInfF UNIQUE (IDSesjaPom, IDCzynn)
);

-- Infrasound as an onerous factor (30005).
CREATE TABLE PHalInfU (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  ZmPoz4        FLOAT,
  DopPoz4       FLOAT,
  ZmPoz8        FLOAT,
  DopPoz8       FLOAT,
  ZmPoz16       FLOAT,
  DopPoz16      FLOAT,
  ZmPoz31       FLOAT,
  DopPoz31      FLOAT,
  ZmMaks4       FLOAT,
  DopMaks4      FLOAT,
  ZmMaks8       FLOAT,
  DopMaks8      FLOAT,
  ZmMaks16      FLOAT,
  DopMaks16     FLOAT,
  ZmMaks31      FLOAT,
  DopMaks31     FLOAT,
  RodzPomieszcz INTEGER DEFAULT 0,
  Wersja        SMALLINT,
  PracaKonc     SMALLINT DEFAULT 0,
  RPozG8h       FLOAT,
  DopRPozG8h    FLOAT,
  DopRPozG8hKM  FLOAT,
  RPozGTe       FLOAT,
  DopRPozGTe    FLOAT,
  OkresPom      SMALLINT DEFAULT 0,
  RPozG8hNP     FLOAT,
  RPozGTeNP     FLOAT,
  PozUfnosc     VARCHAR(250),
  CONSTRAINT PK_PHalInfU PRIMARY KEY (ID),
  CONSTRAINT UQ_PHalInfU UNIQUE (IDSesjaPom, IDCzynn)
);

-- Ultrasound (30003): one-third-octave bands 10 to 100 kHz (named by their rounded centre
-- frequency); the equivalent and maximum levels of versions 2 to 4 in the bands up to 40 kHz.
CREATE TABLE PHalUltF (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  ZmPoz10       FLOAT,
  DopPoz10      FLOAT,
  DopPoz10M     FLOAT,
  DopPoz10K     FLOAT,
  ZmMaks10      FLOAT,
  DopMaks10     FLOAT,
  DOPMAKS10K    FLOAT,
  Leq10         FLOAT,
  LMaks10       FLOAT,
  Leq10NP       FLOAT,
  LMaks10NP     FLOAT,
  ZmPoz12       FLOAT,
  DopPoz12      FLOAT,
  DopPoz12M     FLOAT,
  DopPoz12K     FLOAT,
  ZmMaks12      FLOAT,
  DopMaks12     FLOAT,
  DOPMAKS12K    FLOAT,
  Leq12         FLOAT,
  LMaks12       FLOAT,
  Leq12NP       FLOAT,
  LMaks12NP     FLOAT,
  ZmPoz16       FLOAT,
  DopPoz16      FLOAT,
  DopPoz16M     FLOAT,
  DopPoz16K     FLOAT,
  ZmMaks16      FLOAT,
  DopMaks16     FLOAT,
  DOPMAKS16K    FLOAT,
  Leq16         FLOAT,
  LMaks16       FLOAT,
  Leq16NP       FLOAT,
  LMaks16NP     FLOAT,
  ZmPoz20       FLOAT,
  DopPoz20      FLOAT,
  DopPoz20M     FLOAT,
  DopPoz20K     FLOAT,
  ZmMaks20      FLOAT,
  DopMaks20     FLOAT,
  DOPMAKS20K    FLOAT,
  Leq20         FLOAT,
  LMaks20       FLOAT,
  Leq20NP       FLOAT,
  LMaks20NP     FLOAT,
  ZmPoz25       FLOAT,
  DopPoz25      FLOAT,
  DopPoz25M     FLOAT,
  DopPoz25K     FLOAT,
  ZmMaks25      FLOAT,
  DopMaks25     FLOAT,
  DOPMAKS25K    FLOAT,
  Leq25         FLOAT,
  LMaks25       FLOAT,
  Leq25NP       FLOAT,
  LMaks25NP     FLOAT,
  ZmPoz31       FLOAT,
  DopPoz31      FLOAT,
  DopPoz31M     FLOAT,
  DopPoz31K     FLOAT,
  ZmMaks31      FLOAT,
  DopMaks31     FLOAT,
  DOPMAKS31K    FLOAT,
  Leq31         FLOAT,
  LMaks31       FLOAT,
  Leq31NP       FLOAT,
  LMaks31NP     FLOAT,
  ZmPoz40       FLOAT,
  DopPoz40      FLOAT,
  DopPoz40M     FLOAT,
  DopPoz40K     FLOAT,
  ZmMaks40      FLOAT,
  DopMaks40     FLOAT,
  DOPMAKS40K    FLOAT,
  Leq40         FLOAT,
  LMaks40       FLOAT,
  Leq40NP       FLOAT,
  LMaks40NP     FLOAT,
  ZmPoz50       FLOAT,
  DopPoz50      FLOAT,
  DopPoz50M     FLOAT,
  DopPoz50K     FLOAT,
  ZmMaks50      FLOAT,
  DopMaks50     FLOAT,
  ZmPoz63       FLOAT,
  DopPoz63      FLOAT,
  DopPoz63M     FLOAT,
  DopPoz63K     FLOAT,
  ZmMaks63      FLOAT,
  DopMaks63     FLOAT,
  ZmPoz80       FLOAT,
  DopPoz80      FLOAT,
  DopPoz80M     FLOAT,
  DopPoz80K     FLOAT,
  ZmMaks80      FLOAT,
  DopMaks80     FLOAT,
  ZmPoz100      FLOAT,
  DopPoz100     FLOAT,
  DopPoz100M    FLOAT,
  DopPoz100K    FLOAT,
  ZmMaks100     FLOAT,
  DopMaks100    FLOAT,
  CzasCzyn      SMALLINT DEFAULT 480,
  Wersja        SMALLINT,
  OkresPom      SMALLINT DEFAULT 0,
  CNP           FLOAT,
  PozUfnosc     VARCHAR(250),
  CONSTRAINT PK_PHalUltF PRIMARY KEY (ID),
  CONSTRAINT UQ_PHalUltF UNIQUE (IDSesjaPom, IDCzynn)
);

-- Room type of onerous infrasound (30005) per workstation.
CREATE TABLE OHalInfU (
  IDStan        INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  TypPom        INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_OHalInfU PRIMARY KEY (IDStan, IDCzynn)
);

-- A row belongs to the measurement (PCzynSes) whose ID it carries.
ALTER TABLE PHalF ADD CONSTRAINT FK_PHalF_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PHalU ADD CONSTRAINT FK_PHalU_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PHalInfF ADD CONSTRAINT FK_PHalInfF_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PHalInfU ADD CONSTRAINT FK_PHalInfU_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PHalUltF ADD CONSTRAINT FK_PHalUltF_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);

-- The activities of a noise card (harmful: PHALFP, onerous: PHALUP), one row each, numbered
-- within the card (ID = the card's ID): equivalent (L) and maximum (M) A-weighted level, peak
-- C-weighted level (C) in dB, duration T in minutes and the weekday 1 to 7.
CREATE TABLE PHALFP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  L             FLOAT,
  M             FLOAT,
  C             FLOAT,
  T             SMALLINT,
  DZIEN         SMALLINT,
  CONSTRAINT PK_PHALFP PRIMARY KEY (ID, POMIARID)
);

CREATE TABLE PHALUP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  L             FLOAT,
  M             FLOAT,
  C             FLOAT,
  T             SMALLINT,
  DZIEN         SMALLINT,
  CONSTRAINT PK_PHALUP PRIMARY KEY (ID, POMIARID)
);

-- The activities of an infrasound card in octave bands (harmful: PINFRAFP, onerous: PINFRAUP):
-- average (SPLn) and maximum (SPLnMAX) sound pressure level in the bands 4, 8, 16 and 31.5 Hz in
-- dB and the duration T in minutes. PINFRAUP also keeps the G-weighted activities of the onerous
-- card's later versions: level POZG, weekday DZIEN and PRACAKONC (1 = the activity needs special
-- concentration).
CREATE TABLE PINFRAFP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  SPL4          FLOAT,
  SPL8          FLOAT,
  SPL16         FLOAT,
  SPL31         FLOAT,
  SPL4MAX       FLOAT,
  SPL8MAX       FLOAT,
  SPL16MAX      FLOAT,
  SPL31MAX      FLOAT,
  T             SMALLINT,
  CONSTRAINT PK_PINFRAFP PRIMARY KEY (ID, POMIARID)
);

CREATE TABLE PINFRAUP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  SPL4          FLOAT,
  SPL8          FLOAT,
  SPL16         FLOAT,
  SPL31         FLOAT,
  SPL4MAX       FLOAT,
  SPL8MAX       FLOAT,
  SPL16MAX      FLOAT,
  SPL31MAX      FLOAT,
  T             SMALLINT,
  POZG          FLOAT,
  DZIEN         SMALLINT,
  PRACAKONC     SMALLINT DEFAULT 0,
  CONSTRAINT PK_PINFRAUP PRIMARY KEY (ID, POMIARID)
);

-- The activities of a harmful-infrasound card of versions 2 and later: G-weighted equivalent
-- level POZG and unweighted peak level SZCZPOZ in dB, duration T in minutes, weekday DZIEN.
CREATE TABLE PINFRAFP2 (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  POZG          FLOAT,
  SZCZPOZ       FLOAT,
  T             SMALLINT,
  DZIEN         SMALLINT,
  CONSTRAINT PK_PINFRAFP2 PRIMARY KEY (ID, POMIARID)
);

-- The activities of an ultrasound card of version 1: average (SPLn) and maximum (SPLnMAX) sound
-- pressure level in the one-third-octave bands 10 to 100 kHz in dB, duration T in minutes.
CREATE TABLE PULTRAFP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  SPL10         FLOAT,
  SPL12         FLOAT,
  SPL16         FLOAT,
  SPL20         FLOAT,
  SPL25         FLOAT,
  SPL31         FLOAT,
  SPL40         FLOAT,
  SPL50         FLOAT,
  SPL63         FLOAT,
  SPL80         FLOAT,
  SPL100        FLOAT,
  SPL10MAX      FLOAT,
  SPL12MAX      FLOAT,
  SPL16MAX      FLOAT,
  SPL20MAX      FLOAT,
  SPL25MAX      FLOAT,
  SPL31MAX      FLOAT,
  SPL40MAX      FLOAT,
  SPL50MAX      FLOAT,
  SPL63MAX      FLOAT,
  SPL80MAX      FLOAT,
  SPL100MAX     FLOAT,
  T             SMALLINT,
  CONSTRAINT PK_PULTRAFP PRIMARY KEY (ID, POMIARID)
);

-- The activities of an ultrasound card of versions 2 to 4: equivalent (LEQTn) and maximum (LMAXn)
-- level in the bands 10 to 40 kHz in dB, duration T in minutes, weekday DZIEN.
CREATE TABLE PULTRAFP2 (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  LEQT10        FLOAT,
  LEQT12        FLOAT,
  LEQT16        FLOAT,
  LEQT20        FLOAT,
  LEQT25        FLOAT,
  LEQT31        FLOAT,
  LEQT40        FLOAT,
  LMAX10        FLOAT,
  LMAX12        FLOAT,
  LMAX16        FLOAT,
  LMAX20        FLOAT,
  LMAX25        FLOAT,
  LMAX31        FLOAT,
  LMAX40        FLOAT,
  T             SMALLINT,
  DZIEN         SMALLINT,
  CONSTRAINT PK_PULTRAFP2 PRIMARY KEY (ID, POMIARID)
);

-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PHALFP ADD CONSTRAINT FK_PHALFP_Karta FOREIGN KEY (ID) REFERENCES PHALF (ID);
ALTER TABLE PHALUP ADD CONSTRAINT FK_PHALUP_Karta FOREIGN KEY (ID) REFERENCES PHALU (ID);
ALTER TABLE PINFRAFP ADD CONSTRAINT FK_PINFRAFP_Karta FOREIGN KEY (ID) REFERENCES PHALINFF (ID);
ALTER TABLE PINFRAUP ADD CONSTRAINT FK_PINFRAUP_Karta FOREIGN KEY (ID) REFERENCES PHALINFU (ID);
ALTER TABLE PINFRAFP2 ADD CONSTRAINT FK_PINFRAFP2_Karta FOREIGN KEY (ID) REFERENCES PHALINFF (ID);
ALTER TABLE PULTRAFP ADD CONSTRAINT FK_PULTRAFP_Karta FOREIGN KEY (ID) REFERENCES PHALULTF (ID);
ALTER TABLE PULTRAFP2 ADD CONSTRAINT FK_PULTRAFP2_Karta FOREIGN KEY (ID) REFERENCES PHALULTF (ID);
