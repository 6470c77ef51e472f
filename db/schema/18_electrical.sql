-- Electrical hazards.

-- Criteria of the low-voltage shock-risk variants, delivered with the database and only read by
-- the program. IDWariantu: the variant (1..34 devices, 101..127, 130, 132 circuits, 201..204
-- kinds of work). |IdKryterium| is the criterion's number and its position in the variant
-- (1, 2, ... without gaps); a negative number marks a member of a group of mutually exclusive
-- criteria. IlPar: the number of parameters (|IlPar| 0..3; negative: the parameter fields are
-- shown whether or not the criterion is met). NazwyPar: the parameter symbols (Tk1, Idn, Tk2,
-- Tup, Twr, Twon, Up, Tk3, Tk4, Tuksiw, Rst, Rp, Lwy), each followed by "/".
CREATE TABLE KWPradNis (
  IDWariantu    INTEGER NOT NULL,
  IdKryterium   SMALLINT NOT NULL,
  Kryterium     VARCHAR(500),
  IlPar         SMALLINT DEFAULT 0 NOT NULL,
  NazwyPar      VARCHAR(60),
  CONSTRAINT PK_KWPradNis PRIMARY KEY (IDWariantu, IdKryterium),
  CONSTRAINT CK_KWPradNis_Id CHECK (IdKryterium <> 0),
  CONSTRAINT CK_KWPradNis_IlPar CHECK (IlPar BETWEEN -3 AND 3)
);

-- ---------------------------------------------------------------------------------------------
-- The probability-index hazards: mechanical factors (2000-2999), special factors (5100-5500),
-- explosion and fire (4000), low- and high-voltage electric current (5001, 5002). A measurement
-- holds the index p (0..1) of the consequences and the thresholds P1 and P2 applied to it.

-- The probability thresholds of each hazard, one row each (the thresholds dialog writes Id 1,
-- in force from 1900-01-01 to 2100-01-01). An empty table means P1 = P2 = 0.
CREATE TABLE DPrwMech (
  MchP1         FLOAT,
  MchP2         FLOAT,
  DataWpr       DATE,
  DataObow      DATE,
  Id            INTEGER NOT NULL,
  CONSTRAINT PK_DPrwMech PRIMARY KEY (Id)
);
CREATE TABLE DPrwWybuch (
  WchP1         FLOAT,
  WchP2         FLOAT,
  DataWpr       DATE,
  DataObow      DATE,
  Id            INTEGER NOT NULL,
  CONSTRAINT PK_DPrwWybuch PRIMARY KEY (Id)
);
CREATE TABLE DPrwPol (
  PolP1         FLOAT,
  PolP2         FLOAT,
  DataWpr       DATE,
  DataObow      DATE,
  Id            INTEGER NOT NULL,
  CONSTRAINT PK_DPrwPol PRIMARY KEY (Id)
);
CREATE TABLE DPrwPradNis (
  WPnP1         FLOAT,
  WPnP2         FLOAT,
  DataWpr       DATE,
  DataObow      DATE,
  Id            INTEGER NOT NULL,
  CONSTRAINT PK_DPrwPradNis PRIMARY KEY (Id)
);
CREATE TABLE DPrwPradWys (
  WPwP1         FLOAT,
  WPwP2         FLOAT,
  DataWpr       DATE,
  DataObow      DATE,
  Id            INTEGER NOT NULL,
  CONSTRAINT PK_DPrwPradWys PRIMARY KEY (Id)
);

-- The description of a special factor on a workstation ("Uszczegółowienie czynnika": the chosen
-- detail texts joined by ", "); the factor's OCzStan row has Dodatkowe = 1.
CREATE TABLE OOper (
  IDStan        INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  OpisCzyn      VARCHAR(2000),
  CONSTRAINT PK_OOper PRIMARY KEY (IDStan, IDCzynn)
);
ALTER TABLE OOper ADD CONSTRAINT FK_OOper_Stan FOREIGN KEY (IDStan) REFERENCES OStanow (ID);
ALTER TABLE OOper ADD CONSTRAINT FK_OOper_Czynn FOREIGN KEY (IDCzynn) REFERENCES DCzynn (ID);

-- One measurement of a mechanical factor per session, keyed by the measurement's PCzynSes ID
-- (the mechanical card edits the same row): the severity of the consequences (1 minor injuries,
-- 2 injuries causing absence, 3 severe injuries), the index p, the thresholds applied, the
-- working time in minutes, and the card's sum of weights W, sum of weighted values Z and
-- assessment level N.
CREATE TABLE PCzMech (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  CiezkNast     INTEGER,
  PrawdNast     FLOAT,
  Przedz1Prawd  FLOAT,
  Przedz2Prawd  FLOAT,
  CzasPracy     INTEGER,
  W             SMALLINT,
  Z             FLOAT,
  N             FLOAT,
  CONSTRAINT PK_PCzMech PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzMech UNIQUE (IDSesjaPom, IDCzynn)
);

-- A special factor's measurement: the columns of PCzMech and the factor's description at the time
-- of the measurement.
CREATE TABLE PCzOper (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  CiezkNast     INTEGER,
  PrawdNast     FLOAT,
  Przedz1Prawd  FLOAT,
  Przedz2Prawd  FLOAT,
  CzasPracy     INTEGER,
  W             SMALLINT,
  Z             FLOAT,
  N             FLOAT,
  OpisCzyn      VARCHAR(2000),
  CONSTRAINT PK_PCzOper PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzOper UNIQUE (IDSesjaPom, IDCzynn)
);

-- Explosion and fire (4000): the final index, the thresholds applied and the total time of the
-- activities in hours.
CREATE TABLE PCzWybuch (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  PrawdKonc     FLOAT,
  Przedz1Prawd  FLOAT,
  Przedz2Prawd  FLOAT,
  SumCzasPrac   FLOAT,
  CONSTRAINT PK_PCzWybuch PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzWybuch UNIQUE (IDSesjaPom, IDCzynn)
);

-- Low- and high-voltage electric current (5001, 5002): the final index (for low voltage the
-- yearly probability of a fatal accident), the thresholds applied and the date of the next test
-- (NULL: none).
CREATE TABLE PCzPradNis (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  PrawdKonc     FLOAT,
  Przedz1Prawd  FLOAT,
  Przedz2Prawd  FLOAT,
  TermNastBad   TIMESTAMP,
  CONSTRAINT PK_PCzPradNis PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzPradNis UNIQUE (IDSesjaPom, IDCzynn)
);
CREATE TABLE PCzPradWys (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  PrawdKonc     FLOAT,
  Przedz1Prawd  FLOAT,
  Przedz2Prawd  FLOAT,
  TermNastBad   TIMESTAMP,
  CONSTRAINT PK_PCzPradWys PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzPradWys UNIQUE (IDSesjaPom, IDCzynn)
);

-- A row belongs to the measurement (PCzynSes) whose ID it carries.
ALTER TABLE PCzMech ADD CONSTRAINT FK_PCzMech_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PCzOper ADD CONSTRAINT FK_PCzOper_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PCzWybuch ADD CONSTRAINT FK_PCzWybuch_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PCzPradNis ADD CONSTRAINT FK_PCzPradNis_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PCzPradWys ADD CONSTRAINT FK_PCzPradWys_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);

-- ---------------------------------------------------------------------------------------------
-- Low-voltage sources (5001): a device, an installation circuit or a kind of work at power
-- equipment, described in the input window and assessed in the criteria window. Every column is
-- a code: TypPrac 1 user / 2 electrician; ZrodlCzyn 1 device, 2 circuit, 0 kind of work;
-- NapZmian the nominal voltage in volts; WarRaz the shock condition 1..4; TypUkl, RozwOchr,
-- KlasOchr (device: the protection class, circuit: the conductive-parts answer), RodzUziem the
-- codes of the chosen items; LiczFaz, SposUzytk, CzestDotyk, CzasTrwDotyk, RodzPrac the chosen
-- positions + 1; 0 where the kind of source has no such choice.
CREATE SEQUENCE GenZrodlPrN;
CREATE TABLE PZrodlPradNis (
  ID            INTEGER NOT NULL,
  TypPrac       INTEGER,
  ZrodlCzyn     INTEGER,
  NapZmian      INTEGER,
  WarRaz        INTEGER,
  TypUkl        INTEGER,
  RozwOchr      INTEGER,
  KlasOchr      INTEGER,
  LiczFaz       INTEGER,
  RodzUziem     INTEGER,
  SposUzytk     INTEGER,
  CzestDotyk    INTEGER,
  CzasTrwDotyk  INTEGER,
  RodzPrac      INTEGER,
  CONSTRAINT PK_PZrodlPradNis PRIMARY KEY (ID)
);

-- The answers of a source to the criteria of its variant: met (Speln 1), the values of up to three
-- parameters (0 when not shown) and the criterion's contribution to eliminating the risk.
CREATE TABLE PZrodlKWPradNis (
  IDZrodl       INTEGER NOT NULL,
  IDWariantu    INTEGER,
  IDKryterium   INTEGER NOT NULL,
  Speln         INTEGER,
  WPar1         FLOAT,
  WPar2         FLOAT,
  WPar3         FLOAT,
  WKladKryt     FLOAT,
  CONSTRAINT UQ_PZrodlKWPradNis UNIQUE (IDZrodl, IDKryterium)
);
ALTER TABLE PZrodlKWPradNis ADD CONSTRAINT FK_PZrodlKWPradNis_Zrodl FOREIGN KEY (IDZrodl)
  REFERENCES PZrodlPradNis (ID);

-- The test and measurement protocols of an electrical source: RodzPrad 1 a low-voltage source
-- (PZrodlPradNis), 2 a high-voltage one; NrPoz the position in the list at the save.
CREATE TABLE PPradProtPom (
  IdZrodl       INTEGER NOT NULL,
  NrPoz         INTEGER NOT NULL,
  RodzPrad      INTEGER NOT NULL,
  NrProt        VARCHAR(20),
  PrzedmZakr    VARCHAR(128),
  DataWyst      DATE,
  DataWazn      DATE,
  CONSTRAINT PK_PPradProtPom PRIMARY KEY (IdZrodl, RodzPrad, NrPoz)
);

-- The item lists of the low-voltage input window: IdPoz the Tag of the list that shows the item,
-- NrElPoz the item's code, Nazwa its text. Read in IdPoz, NrElPoz order up to the row "KONIEC".
CREATE TABLE DDanePradNis (
  IdPoz         INTEGER NOT NULL,
  NrElPoz       INTEGER NOT NULL,
  Nazwa         VARCHAR(200),
  CONSTRAINT PK_DDanePradNis PRIMARY KEY (IdPoz, NrElPoz)
);

-- Room kinds of the electrical sources, with the test intervals in years (earthing resistance,
-- shock protection) the cards derive the next test from.
CREATE TABLE DRodzPomieszPrad (
  IDPomiesz     INTEGER NOT NULL,
  Nazwa         VARCHAR(100),
  TERMREZ       FLOAT,
  TERMOPP       FLOAT,
  CONSTRAINT PK_DRodzPomieszPrad PRIMARY KEY (IDPomiesz)
);

-- The sources of a low-voltage card (PCzPradNis): position, source, its name, room kind, yearly
-- partial risk and share in the card's final value in per cent.
CREATE TABLE PPRADNISP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  IDZRODL       INTEGER,
  NAZWAZRODL    VARCHAR(100),
  IDPOMIESZ     INTEGER,
  PRAWDCZASTK   FLOAT,
  UDZIALPROC    FLOAT,
  CONSTRAINT PK_PPRADNISP PRIMARY KEY (ID, POMIARID)
);
ALTER TABLE PPRADNISP ADD CONSTRAINT FK_PPRADNISP_Karta FOREIGN KEY (ID) REFERENCES PCzPradNis (ID);

-- ---------------------------------------------------------------------------------------------
-- High-voltage sources (5002): a group of workstations at high-voltage equipment - a workstation
-- kind (DStanPradWys), the devices there, the criteria marks of the devices and of the persons,
-- and the three probability indicators Pw = (Pc + Or) / 2. Marks are 1 yes, 0 no, -1 not
-- applicable.

-- The workstation kinds and device groups; DTabCPPradWys holds the C/P table of a pair of them:
-- six rows NrC 1..6 (C-1a, C-1b, C-2, C-3, C-4, C-5), the cells of P-1, P-2a, P-2b, P-3, P-4
-- (0 risky, 1 intermediate, 2 safe, -1 empty); TypCP 0 delivered with the database, 1 made in
-- the program. IDStan is the kind's ID.
CREATE TABLE DStanPradWys (
  ID            INTEGER NOT NULL,
  NazwaStan     VARCHAR(100),
  CONSTRAINT PK_DStanPradWys PRIMARY KEY (ID)
);
CREATE TABLE DGrUrzPradWys (
  ID            INTEGER NOT NULL,
  NazwaGrUrz    VARCHAR(100),
  CONSTRAINT PK_DGrUrzPradWys PRIMARY KEY (ID)
);
CREATE TABLE DTabCPPradWys (
  IDStan        INTEGER NOT NULL,
  IDGrUrz       INTEGER NOT NULL,
  NrC           INTEGER NOT NULL,
  P1            INTEGER,
  P2a           INTEGER,
  P2b           INTEGER,
  P3            INTEGER,
  P4            INTEGER,
  TypCP         INTEGER,
  CONSTRAINT PK_DTabCPPradWys PRIMARY KEY (IDStan, IDGrUrz, NrC)
);
ALTER TABLE DTabCPPradWys ADD CONSTRAINT FK_DTabCPPradWys_Stan FOREIGN KEY (IDStan)
  REFERENCES DStanPradWys (ID);
ALTER TABLE DTabCPPradWys ADD CONSTRAINT FK_DTabCPPradWys_GrUrz FOREIGN KEY (IDGrUrz)
  REFERENCES DGrUrzPradWys (ID);

-- A source: its indicators and the remarks on accidents, failures and disturbances.
CREATE SEQUENCE GenZrodlPrW;
CREATE TABLE PZrodlPradWys (
  ID            INTEGER NOT NULL,
  WartPw        FLOAT,
  WartPc        FLOAT,
  WartOr        FLOAT,
  Uwagi         VARCHAR(1200),
  CONSTRAINT PK_PZrodlPradWys PRIMARY KEY (ID)
);

-- The devices of a source (rewritten as a whole): the group, own code and name, Pc, the marks of
-- the documentation (WD), shock-protection (WU) and operation (WE) criteria, the region marked in
-- the C/P table (P columns PcLeft..PcRight, C rows PcTop..PcBottom; -1 none) and the table as it
-- was then (30 values each followed by "|"); NrPoz the position in the list at the save.
CREATE TABLE PZrodlUrzPradWys (
  IdZrodl       INTEGER NOT NULL,
  NrUrz         INTEGER,
  KodUrz        VARCHAR(16),
  NazwaUrz      VARCHAR(100),
  WartPc        FLOAT,
  WD1           INTEGER,
  WD2           INTEGER,
  WD3           INTEGER,
  WU1           INTEGER,
  WU2           INTEGER,
  WU3           INTEGER,
  WU4           INTEGER,
  WU5           INTEGER,
  WU6           INTEGER,
  WE1           INTEGER,
  WE2           INTEGER,
  WE3           INTEGER,
  PcLeft        INTEGER,
  PcTop         INTEGER,
  PcRight       INTEGER,
  PcBottom      INTEGER,
  TabCP         VARCHAR(120),
  NrPoz         INTEGER NOT NULL,
  CONSTRAINT PK_PZrodlUrzPradWys PRIMARY KEY (IdZrodl, NrPoz)
);
ALTER TABLE PZrodlUrzPradWys ADD CONSTRAINT FK_PZrodlUrzPradWys_Zrodl FOREIGN KEY (IdZrodl)
  REFERENCES PZrodlPradWys (ID);

-- The persons of a source (rewritten as a whole): the employee (ODanOs.IdOsoby) and the marks of
-- the personal criteria; NrPoz the position in the list at the save.
CREATE TABLE PZrodlPracowPradWys (
  IdZrodl       INTEGER NOT NULL,
  IdOsob        INTEGER,
  WS1           INTEGER,
  WS2           INTEGER,
  WS3           INTEGER,
  WS4           INTEGER,
  NrPoz         INTEGER NOT NULL,
  CONSTRAINT PK_PZrodlPracowPradWys PRIMARY KEY (IdZrodl, NrPoz)
);
ALTER TABLE PZrodlPracowPradWys ADD CONSTRAINT FK_PZrodlPracowPradWys_Zrodl FOREIGN KEY (IdZrodl)
  REFERENCES PZrodlPradWys (ID);

-- The sources of a high-voltage card (PCzPradWys): position, source, workstation kind, the
-- group's own name, room kind, Pw and its share in the card's final value in per cent.
CREATE TABLE PPRADWYSP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  IDZRODL       INTEGER,
  NRSTAN        INTEGER,
  NAZWASTAN     VARCHAR(100),
  IDPOMIESZ     INTEGER,
  PRAWDCZASTK   FLOAT,
  UDZIALPROC    FLOAT,
  CONSTRAINT PK_PPRADWYSP PRIMARY KEY (ID, POMIARID)
);
ALTER TABLE PPRADWYSP ADD CONSTRAINT FK_PPRADWYSP_Karta FOREIGN KEY (ID) REFERENCES PCzPradWys (ID);

-- Criteria cards of the mechanical (PCzMech) and special (PCzOper) factors: one row per criterion
-- with its name, weight w (mechanical 1..3, special -3..3), value a (0..2) and origin ("z listy"
-- taken from the list, "własne" own); the special row also keeps the criterion it was picked from.
CREATE TABLE PMECHP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  KRYTERIUM     VARCHAR(255),
  WAGA          SMALLINT,
  A             SMALLINT,
  TYPKRYTERIUM  VARCHAR(7),
  CONSTRAINT PK_PMECHP PRIMARY KEY (ID, POMIARID)
);
ALTER TABLE PMECHP ADD CONSTRAINT FK_PMECHP_Karta FOREIGN KEY (ID) REFERENCES PCzMech (ID);

CREATE TABLE POperP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  IDKRYTERIUM   INTEGER,
  NRTYPKRYT     INTEGER NOT NULL,
  KRYTERIUM     VARCHAR(255),
  WAGA          SMALLINT,
  A             SMALLINT,
  RODZKRYT      VARCHAR(7),
  CONSTRAINT PK_POperP PRIMARY KEY (ID, POMIARID)
);
ALTER TABLE POperP ADD CONSTRAINT FK_POperP_Karta FOREIGN KEY (ID) REFERENCES PCzOper (ID);

-- The criteria of each mechanical factor the card picks from: numbered within the factor (own
-- criteria from 100), weight 1..3, RODZKRYT 0 delivered with the database, 1 added by the user.
CREATE TABLE KWMECH (
  IDCZYNN       INTEGER NOT NULL,
  IDKRYTERIUM   INTEGER NOT NULL,
  KRYTERIUM     VARCHAR(100),
  WAGA          SMALLINT,
  RODZKRYT      SMALLINT,
  CONSTRAINT PK_KWMECH PRIMARY KEY (IDCZYNN, IDKRYTERIUM)
);
ALTER TABLE KWMECH ADD CONSTRAINT FK_KWMECH_Czynn FOREIGN KEY (IDCZYNN) REFERENCES DCzynn (ID);

-- The criteria of the special factors by criterion type (DPLPOWCZYNN links a factor to its
-- types), with a description of what the criterion's values mean; only read by the program.
CREATE TABLE KWOper (
  IDKRYTERIUM   INTEGER NOT NULL,
  KRYTERIUM     VARCHAR(255),
  WAGA          SMALLINT,
  NrTypKryt     INTEGER NOT NULL,
  RODZKRYT      SMALLINT,
  OPIS          VARCHAR(2000),
  CONSTRAINT PK_KWOper PRIMARY KEY (NrTypKryt, IDKRYTERIUM)
);

-- ---------------------------------------------------------------------------------------------
-- Explosion and fire hazard (4000). The dictionary of activities performed where an explosive
-- atmosphere can occur: each with its weighted criteria, exposure and working time (minutes),
-- zone (0, 1, 2; 3 none), the resulting index p, and the inputs of the zone extents (open spaces:
-- relief-pipe outlet D [mm], F [mm2], PR and PR2 [MPa]; closed rooms: separable connections
-- POLROZL 1/0 (-1 not answered), PRMAX [MPa], the room's SZER, DLUG, WYS [m], mechanical
-- ventilation WENTMECH 1/0 with QWENT [m3/h], ventilated walls ILSC, HW [m], FWENT [m2]).
-- NEXTORD holds the next activity identifier (one row).
CREATE TABLE NEXTORD (
  NEWKEY        INTEGER NOT NULL
);

CREATE TABLE PWybuchCzynnosc (
  ID              INTEGER NOT NULL,
  NAZWACZYNNOSCI  VARCHAR(100),
  PRAWDNAST       FLOAT,
  PRZEDZ1PRAWD    FLOAT,
  PRZEDZ2PRAWD    FLOAT,
  W               SMALLINT,
  Z               FLOAT,
  N               FLOAT,
  CZASPRACY       SMALLINT,
  CZASEKSPOZYCJI  SMALLINT,
  STREFA          SMALLINT,
  PRZESTRZEN      SMALLINT,
  D               FLOAT,
  F               FLOAT,
  PR              FLOAT,
  PR2             FLOAT,
  SZER            FLOAT,
  DLUG            FLOAT,
  WYS             FLOAT,
  PRMAX           FLOAT,
  HW              FLOAT,
  FWENT           FLOAT,
  QWENT           FLOAT,
  ILSC            SMALLINT,
  POLROZL         SMALLINT,
  WENTMECH        SMALLINT,
  CONSTRAINT PK_PWybuchCzynnosc PRIMARY KEY (ID)
);

-- The criteria of an activity: IDKRYTERIUM of KWWYBUCH (0 for an own one), weight, value a 0..2,
-- origin "z listy" / "własne".
CREATE TABLE PWybuchKWCzynnosc (
  ID            INTEGER NOT NULL,
  CZYNNOSCID    INTEGER NOT NULL,
  IDKRYTERIUM   INTEGER,
  KRYTERIUM     VARCHAR(100),
  WAGA          SMALLINT,
  A             SMALLINT,
  TYPKRYTERIUM  VARCHAR(7),
  CZYNNOSC      VARCHAR(40),
  OPIS          VARCHAR(250),
  AOPIS         VARCHAR(100),
  TPOM          FLOAT,
  CONSTRAINT PK_PWybuchKWCzynnosc PRIMARY KEY (ID, CZYNNOSCID)
);
ALTER TABLE PWybuchKWCzynnosc ADD CONSTRAINT FK_PWybuchKWCzynnosc_Czynn FOREIGN KEY (ID)
  REFERENCES PWybuchCzynnosc (ID);

-- The explosion criteria the activities pick from, with a description of their values; only read.
CREATE TABLE KWWYBUCH (
  IDKRYTERIUM   INTEGER NOT NULL,
  KRYTERIUM     VARCHAR(200),
  WAGA          SMALLINT,
  IDCZYNN       INTEGER NOT NULL,
  OPIS          VARCHAR(2000),
  CONSTRAINT PK_KWWYBUCH PRIMARY KEY (IDCZYNN, IDKRYTERIUM)
);

-- The activities of an explosion card (PCzWybuch): the activity, its name and p copied when picked,
-- and the hours spent on it.
CREATE TABLE PWybuchP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  IDCZYNNOSCI   INTEGER,
  CZYNNOSC      VARCHAR(100),
  PRAWDCZASTK   FLOAT,
  CZASPRAC      SMALLINT,
  OPIS          VARCHAR(250),
  UDZIALPROC    FLOAT,
  CONSTRAINT PK_PWybuchP PRIMARY KEY (ID, POMIARID)
);
ALTER TABLE PWybuchP ADD CONSTRAINT FK_PWybuchP_Karta FOREIGN KEY (ID) REFERENCES PCzWybuch (ID);
ALTER TABLE PWybuchP ADD CONSTRAINT FK_PWybuchP_Czynn FOREIGN KEY (IDCZYNNOSCI) REFERENCES PWybuchCzynnosc (ID);
