-- Dictionaries: factor groups and factors, chemical limit values, occupational diseases,
-- measuring methods, protection means and risk-reduction methods, special-factor details,
-- laboratories, card labels and the Risk Score versions with their values.
-- DCzynn, DNDSCHEM, DMetPom and DMetCzyn are filled positionally by the upgrade: their column
-- lists are exactly the ones below, in this order.

CREATE TABLE DGrupy (
  ID          INTEGER NOT NULL,
  NazwaGrupy  VARCHAR(64),
  CONSTRAINT PK_DGrupy PRIMARY KEY (ID)
);

-- The factor dictionary. The ID range selects the factor kind; NazwaKlasy names its class.
CREATE TABLE DCzynn (
  ID           INTEGER NOT NULL,
  Nazwa        VARCHAR(255),
  Kod          VARCHAR(20),
  NazwaKlasy   VARCHAR(24),
  IdGrupy      INTEGER,
  GrupaDostep  VARCHAR(10),
  Typ          INTEGER DEFAULT 0,
  NazwaUzup    VARCHAR(32),
  CONSTRAINT PK_DCzynn PRIMARY KEY (ID)
);
CREATE INDEX IX_DCzynn_Klasa ON DCzynn (NazwaKlasy);
CREATE INDEX IX_DCzynn_Nazwa ON DCzynn (Nazwa);
-- Identifiers of own chemical agents start at 8000.
CREATE SEQUENCE GenDCzynn START WITH 7999;

-- Chemical limit values (mg/m3; -1 = none), valid for DataWpr < date <= DataObow.
CREATE TABLE DNDSCHEM (
  Id           INTEGER NOT NULL,
  IdCzChem     INTEGER NOT NULL,
  NDS          DOUBLE PRECISION,
  NDSCh        DOUBLE PRECISION,
  NDSP         DOUBLE PRECISION,
  TypCzynnika  INTEGER DEFAULT 0,
  NrCAS        VARCHAR(64),
  DataWpr      DATE,
  DataObow     DATE,
  NumZwrotR    VARCHAR(255),
  KatZagr      CHAR(1),
  StanSkup     INTEGER DEFAULT 0,
  TempWrz      DOUBLE PRECISION,
  ZwrotH       VARCHAR(255),
  TypCzynnH    INTEGER,
  CONSTRAINT PK_DNDSCHEM PRIMARY KEY (Id)
);
CREATE INDEX IX_DNDSCHEM_Chem ON DNDSCHEM (IdCzChem);

-- Occupational diseases: the old list is ID < 100, the new list ID >= 99 (99 is in both).
CREATE TABLE DChorZaw (
  ID     INTEGER NOT NULL,
  Kod    VARCHAR(20),
  Nazwa  VARCHAR(500),
  CONSTRAINT PK_DChorZaw PRIMARY KEY (ID)
);

-- Measuring and assessment methods and the factors they apply to.
CREATE TABLE DMetPom (
  ID      INTEGER NOT NULL,
  Symbol  VARCHAR(250),
  Nazwa   VARCHAR(1000),
  CONSTRAINT PK_DMetPom PRIMARY KEY (ID)
);
CREATE INDEX IX_DMetPom_Symbol ON DMetPom (Symbol);
CREATE SEQUENCE GenDMetPom;

CREATE TABLE DMetCzyn (
  IDCzyn  INTEGER NOT NULL,
  IdMet   INTEGER NOT NULL
);
CREATE INDEX IX_DMetCzyn_Czyn ON DMetCzyn (IDCzyn);
CREATE INDEX IX_DMetCzyn_Met ON DMetCzyn (IdMet);

-- Collective protection means; DOchrZb and DOchrOs share the generator GenDOchr.
CREATE SEQUENCE GenDOchr;
CREATE TABLE DOchrZb (
  Id           INTEGER NOT NULL,
  NazwaOchrZb  VARCHAR(255),
  CONSTRAINT PK_DOchrZb PRIMARY KEY (Id)
);
CREATE TABLE DOchZbGr (
  IdGrupy   INTEGER NOT NULL,
  IdOchrZb  INTEGER NOT NULL
);
CREATE INDEX IX_DOchZbGr_Ochr ON DOchZbGr (IdOchrZb);

-- Personal protection, old catalogue.
CREATE TABLE DOchrOs (
  Id         INTEGER NOT NULL,
  NrDorw     VARCHAR(10),
  Nazwa      VARCHAR(255),
  Przeznacz  VARCHAR(650),
  Przeciwsk  VARCHAR(650),
  DataWaz    DATE,
  CONSTRAINT PK_DOchrOs PRIMARY KEY (Id)
);
CREATE TABLE DOchOsGr (
  IdWzor  INTEGER NOT NULL,
  IdGrup  INTEGER NOT NULL
);
CREATE INDEX IX_DOchOsGr_Wzor ON DOchOsGr (IdWzor);

-- Personal protection, new catalogue.
CREATE SEQUENCE GenDNewOchr;
CREATE TABLE DNewOchrOs (
  Id         INTEGER NOT NULL,
  NrCertyf   VARCHAR(25),
  NazwaTyp   VARCHAR(255),
  ParamOchr  VARCHAR(1100),
  Znak       VARCHAR(1000),
  WymNorm    VARCHAR(600),
  Status     SMALLINT DEFAULT 1,
  CONSTRAINT PK_DNewOchrOs PRIMARY KEY (Id)
);
CREATE TABLE DNewOchOsGr (
  IdOchr  INTEGER NOT NULL,
  IdGrup  INTEGER NOT NULL
);
CREATE INDEX IX_DNewOchOsGr_Ochr ON DNewOchOsGr (IdOchr);

-- Own risk-reduction methods: Rodz 0 individual, 1 collective.
CREATE SEQUENCE GenOMetZmRyz;
CREATE TABLE OMetZmRyz (
  Id     INTEGER NOT NULL,
  Nazwa  VARCHAR(1000),
  Rodz   SMALLINT DEFAULT 1,
  CONSTRAINT PK_OMetZmRyz PRIMARY KEY (Id)
);

-- Details of special factors and their links to factors and criterion types.
CREATE TABLE DPlUszCzynn (
  Id        INTEGER NOT NULL,
  OpisCzyn  VARCHAR(255),
  CONSTRAINT PK_DPlUszCzynn PRIMARY KEY (Id)
);
CREATE TABLE DPLPOWCZYNN (
  IdCzynn     INTEGER NOT NULL,
  IDUszCzynn  INTEGER,
  NrTypKryt   INTEGER
);
CREATE INDEX IX_DPLPOWCZYNN_Czynn ON DPLPOWCZYNN (IdCzynn);

-- Measuring laboratories.
CREATE SEQUENCE GenOLab;
CREATE TABLE OLab (
  ID          INTEGER NOT NULL,
  SkrotNazwa  VARCHAR(100),
  Nazwa       VARCHAR(250),
  Gmina       VARCHAR(80),
  Miejscow    VARCHAR(80),
  Adres       VARCHAR(80),
  KodPocz     VARCHAR(6),
  Telefon     VARCHAR(12),
  Fax         VARCHAR(12),
  Nip         VARCHAR(20),
  NrRegon     VARCHAR(16),
  KodEKD      VARCHAR(8),
  NrPIS       VARCHAR(8),
  BranzaKGN   VARCHAR(3),
  Email       VARCHAR(38),
  PlikLogo    VARCHAR(255),
  CONSTRAINT PK_OLab PRIMARY KEY (ID)
);

-- Labels of the measurement cards per factor class ("-" = card not offered).
CREATE TABLE OCZYNETYKKP (
  NAZWAKLASY   VARCHAR(24) NOT NULL,
  ETYKKARTPOM  VARCHAR(32),
  CONSTRAINT PK_OCZYNETYKKP PRIMARY KEY (NAZWAKLASY)
);

-- Risk Score method versions: five levels each.
CREATE SEQUENCE GenORiskScore;
CREATE TABLE ORiskScore (
  Id        INTEGER NOT NULL,
  Wersja    SMALLINT NOT NULL,
  Opis1     VARCHAR(32),
  Ryzyko1   FLOAT,
  KelmRyz1  SMALLINT,
  Opis2     VARCHAR(32),
  Ryzyko2   FLOAT,
  KelmRyz2  SMALLINT,
  Opis3     VARCHAR(32),
  Ryzyko3   FLOAT,
  KelmRyz3  SMALLINT,
  Opis4     VARCHAR(32),
  Ryzyko4   FLOAT,
  KelmRyz4  SMALLINT,
  Opis5     VARCHAR(32),
  Ryzyko5   FLOAT,
  KelmRyz5  SMALLINT,
  CONSTRAINT PK_ORiskScore PRIMARY KEY (Id),
  CONSTRAINT UQ_ORiskScore_Wersja UNIQUE (Wersja)
);

-- The values of P (Typ 1), E (2) and S (3) of a Risk Score version.
CREATE SEQUENCE GenORiskScoreParam;
CREATE TABLE ORiskScoreParam (
  Id             INTEGER NOT NULL,
  Id_ORiskScore  INTEGER NOT NULL,
  Typ            SMALLINT NOT NULL,
  NrPoz          SMALLINT NOT NULL,
  OpisPodst      VARCHAR(32),
  OpisUszcz1     VARCHAR(64),
  OpisUszcz2     VARCHAR(64),
  Wartosc        FLOAT,
  CONSTRAINT PK_ORiskScoreParam PRIMARY KEY (Id)
);
CREATE INDEX IX_ORiskScoreParam_Ver ON ORiskScoreParam (Id_ORiskScore, Typ, NrPoz);

SET TERM ^ ;

CREATE TRIGGER DMetPom_BI FOR DMetPom ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = NEXT VALUE FOR GenDMetPom;
END^

CREATE TRIGGER DOchrZb_BI FOR DOchrZb ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenDOchr;
END^

CREATE TRIGGER DOchrOs_BI FOR DOchrOs ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenDOchr;
END^

CREATE TRIGGER DNewOchrOs_BI FOR DNewOchrOs ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenDNewOchr;
END^

CREATE TRIGGER OMetZmRyz_BI FOR OMetZmRyz ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenOMetZmRyz;
END^

CREATE TRIGGER OLab_BI FOR OLab ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = NEXT VALUE FOR GenOLab;
END^

CREATE TRIGGER ORiskScore_BI FOR ORiskScore ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenORiskScore;
END^

CREATE TRIGGER ORiskScoreParam_BI FOR ORiskScoreParam ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenORiskScoreParam;
END^

SET TERM ; ^
