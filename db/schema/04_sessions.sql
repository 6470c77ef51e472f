-- Measurement sessions and what they hold: the general part of each factor's measurement,
-- multiples, interpretations, methods, protection means, risk-reduction methods, linked
-- examinations, the workstation's safety data, prevention records and attachments.

CREATE SEQUENCE GenOSesPom;
CREATE TABLE OSesPom (
  ID           INTEGER NOT NULL,
  IDStan       INTEGER NOT NULL,
  Nazwa        VARCHAR(30),
  Data         DATE,
  moznaKas     CHAR(1) DEFAULT 'N',
  KtoOcenil    VARCHAR(1000),
  DokZwiazane  VARCHAR(2000),
  KtoZatw      VARCHAR(1000),
  NrWydania    VARCHAR(8),
  RokAktual    VARCHAR(4),
  CONSTRAINT PK_OSesPom PRIMARY KEY (ID)
);
CREATE INDEX IX_OSesPom_Stan ON OSesPom (IDStan, Data);
-- The latest session of a workstation on or before a date, read for every element of the
-- structure tree: walked in this order, the first row is the answer (no sort per element).
CREATE DESCENDING INDEX IX_OSesPom_Ostatnia ON OSesPom (IDStan, Data, ID);

-- The general part of one factor's measurement in one session. CZASEKSP and KOSZTPOM are
-- numbers. MIEJSCEPOM and ZRODLOZAGR are as wide as their edits in the session window.
CREATE SEQUENCE GenPCzynSes;
CREATE TABLE PCzynSes (
  ID             INTEGER NOT NULL,
  IDSESJAPOM     INTEGER NOT NULL,
  IDCZYNN        INTEGER NOT NULL,
  IDPRACOW       INTEGER DEFAULT -1,
  DATAPOM        TIMESTAMP,
  ROK            INTEGER,
  CZASEKSP       DOUBLE PRECISION,
  JEDNOSTKA      VARCHAR(10),
  MIEJSCEPOM     VARCHAR(180),
  ZRODLOZAGR     VARCHAR(160),
  APARATURA      VARCHAR(100),
  OPISPRACY      VARCHAR(200),
  KTOWYKONAL     VARCHAR(50),
  KODUPRAW       VARCHAR(20),
  NAZWALAB       VARCHAR(150),
  WYPADKI        VARCHAR(250),
  CHORZAWOD      INTEGER DEFAULT 0,
  INNENAST       VARCHAR(250),
  TERMNASTBAD    TIMESTAMP,
  OCENAKONC      INTEGER DEFAULT -1,
  OCENAKOMP      INTEGER DEFAULT -1,
  OCENAM         INTEGER DEFAULT -1,
  OCENAK         INTEGER DEFAULT -1,
  OCENAKC        INTEGER DEFAULT -1,
  OCENAML        INTEGER DEFAULT -1,
  MIERZONY       SMALLINT DEFAULT 1,
  STATUS         SMALLINT DEFAULT 0,
  UWAGI          VARCHAR(200),
  IDENT          VARCHAR(16),
  UMOTZMOCENY    VARCHAR(250),
  IDLAB          INTEGER DEFAULT 0,
  ZMTERM         SMALLINT DEFAULT 0,
  KOSZTPOM       DOUBLE PRECISION DEFAULT 0,
  IDBAD          INTEGER DEFAULT 0,
  STOPKAKARTPOM  VARCHAR(120),
  OCENACNP       SMALLINT DEFAULT 0,
  NRKARTYPOM     INTEGER DEFAULT 0,
  CONSTRAINT PK_PCzynSes PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzynSes_SesCzynn UNIQUE (IDSESJAPOM, IDCZYNN)
);
CREATE INDEX IX_PCzynSes_Czynn ON PCzynSes (IDCZYNN);

-- Multiples of the admissible values per worker group (Id = PCzynSes.ID).
CREATE TABLE PCzynSesKrotn (
  Id           INTEGER NOT NULL,
  MAKS_M       FLOAT,
  MAKS_K       FLOAT,
  MAKS_KC      FLOAT,
  MAKS_ML      FLOAT,
  WYB_M        FLOAT,
  WYB_K        FLOAT,
  WYB_KC       FLOAT,
  WYB_ML       FLOAT,
  GrZatr       SMALLINT DEFAULT 0,
  MaxMinKrotn  SMALLINT DEFAULT 0,
  Jedn         VARCHAR(20),
  Wart         FLOAT,
  WartDop_M    FLOAT,
  WartDop_K    FLOAT,
  WartDop_Kc   FLOAT,
  WartDop_Ml   FLOAT,
  CONSTRAINT PK_PCzynSesKrotn PRIMARY KEY (Id)
);

-- Interpretation of the results (inserted positionally: IdCzynSes, Opis).
CREATE TABLE PInterPom (
  IdCzynSes  INTEGER NOT NULL,
  Opis       BLOB SUB_TYPE TEXT,
  CONSTRAINT PK_PInterPom PRIMARY KEY (IdCzynSes)
);

CREATE SEQUENCE GenOMetPSes;
CREATE TABLE OMetPSes (
  ID          INTEGER NOT NULL,
  IdSesjaPom  INTEGER NOT NULL,
  IdCzynn     INTEGER NOT NULL,
  IdMet       INTEGER NOT NULL,
  CONSTRAINT PK_OMetPSes PRIMARY KEY (ID)
);
CREATE INDEX IX_OMetPSes_Ses ON OMetPSes (IdSesjaPom, IdCzynn);

CREATE TABLE OOchSesZ (
  IdSesji   INTEGER NOT NULL,
  IdCzynn   INTEGER NOT NULL,
  IdOchrZb  INTEGER NOT NULL
);
CREATE INDEX IX_OOchSesZ_Ses ON OOchSesZ (IdSesji, IdCzynn);

-- Wersja: 1 new catalogue (DNewOchrOs), 0 old catalogue (DOchrOs).
CREATE TABLE OOchSesO (
  IdSesji     INTEGER NOT NULL,
  IdCzynn     INTEGER NOT NULL,
  IdOchrOsob  INTEGER NOT NULL,
  Wersja      SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX IX_OOchSesO_Ses ON OOchSesO (IdSesji, IdCzynn);

CREATE TABLE OMetZmRyzSes (
  IdSesji     INTEGER NOT NULL,
  IdCzynn     INTEGER NOT NULL,
  IdMetZmRyz  INTEGER NOT NULL
);
CREATE INDEX IX_OMetZmRyzSes_Ses ON OMetZmRyzSes (IdSesji, IdCzynn);

-- Examinations linked to measurements (inserted with all four values in this order).
CREATE SEQUENCE GenOBadanie;
CREATE TABLE OBadanie (
  Id       INTEGER NOT NULL,
  IdGrupy  INTEGER,
  Data     DATE,
  Nazwa    VARCHAR(20),
  CONSTRAINT PK_OBadanie PRIMARY KEY (Id)
);
CREATE INDEX IX_OBadanie_Grupy ON OBadanie (IdGrupy);

-- Protection means in use at a workstation (the suite's safety data; nine columns written
-- positionally: 0, 0, 0, IdStan, IdOchOs, IdOchZb, DataWpr, NULL, WersjaOchr).
CREATE SEQUENCE GenBHPDane;
CREATE TABLE BHPDane (
  Id          INTEGER NOT NULL,
  IdOsoby     INTEGER DEFAULT 0,
  IdZawodu    INTEGER DEFAULT 0,
  IdStan      INTEGER,
  IdOchOs     INTEGER DEFAULT 0,
  IdOchZb     INTEGER DEFAULT 0,
  DataWpr     DATE,
  DataWyc     DATE,
  WersjaOchr  SMALLINT DEFAULT 0,
  CONSTRAINT PK_BHPDane PRIMARY KEY (Id)
);
CREATE INDEX IX_BHPDane_Stan ON BHPDane (IdStan);

-- Prevention record of a session (data columns read in table order).
CREATE SEQUENCE GenOProfOrg;
CREATE TABLE OProfOrg (
  Id              INTEGER NOT NULL,
  IdSesja         INTEGER NOT NULL,
  IdStan          INTEGER,
  BadWstep        VARCHAR(250),
  BadOkres        VARCHAR(250),
  PrzeciwWsk      VARCHAR(250),
  SzkOkrIlosc     INTEGER DEFAULT 0,
  SzkOkrKoszt     DOUBLE PRECISION DEFAULT 0,
  SzkWstIlosc     INTEGER DEFAULT 0,
  SzkWstKoszt     DOUBLE PRECISION DEFAULT 0,
  PosProfIdCzynn  INTEGER DEFAULT 0,
  PosProfIlosc    INTEGER DEFAULT 0,
  PosProfKoszt    DOUBLE PRECISION DEFAULT 0,
  DodIdCzynn      INTEGER DEFAULT 0,
  DodIlosc        INTEGER DEFAULT 0,
  DodKoszt        DOUBLE PRECISION DEFAULT 0,
  DodUrlIdCzynn   INTEGER DEFAULT 0,
  DodUrlIlosc     INTEGER DEFAULT 0,
  DodUrlCzas      INTEGER DEFAULT 0,
  DodUrlKoszt     DOUBLE PRECISION DEFAULT 0,
  InneSrIdCzynn   INTEGER DEFAULT 0,
  InneSrIlosc     INTEGER DEFAULT 0,
  InneSrKoszt     DOUBLE PRECISION DEFAULT 0,
  SkrCzasIdCzynn  INTEGER DEFAULT 0,
  SkrCzasIlosc    INTEGER DEFAULT 0,
  SkrCzasCzas     INTEGER DEFAULT 0,
  SkrCzasKoszt    DOUBLE PRECISION DEFAULT 0,
  UprawIdCzynn    INTEGER DEFAULT 0,
  UprawIlosc      INTEGER DEFAULT 0,
  UprawKoszt      DOUBLE PRECISION DEFAULT 0,
  Uwagi           VARCHAR(255),
  NapojeIdCzynn   INTEGER DEFAULT 0,
  NapojeIlosc     INTEGER DEFAULT 0,
  NapojeKoszt     DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT PK_OProfOrg PRIMARY KEY (Id)
);
CREATE INDEX IX_OProfOrg_Ses ON OProfOrg (IdSesja, IdStan);

-- Technical recommendations of a prevention record.
CREATE TABLE OProfTch (
  IdProf       INTEGER NOT NULL,
  IdCzynn      INTEGER NOT NULL,
  RodzDzial    VARCHAR(250),
  ObszarDzial  VARCHAR(250),
  DokumZwiaz   VARCHAR(250),
  ZesRealiz    VARCHAR(70),
  Odbierajacy  VARCHAR(70),
  TermRealiz   TIMESTAMP,
  KosztPrzew   DOUBLE PRECISION DEFAULT 0,
  KosztRzecz   DOUBLE PRECISION DEFAULT 0,
  CONSTRAINT PK_OProfTch PRIMARY KEY (IdProf, IdCzynn)
);

-- Attachments; TYP 1 = of a measurement session (IDTYP = OSesPom.ID).
CREATE SEQUENCE GenOZALACZNIK;
CREATE TABLE OZalacznik (
  ID       INTEGER NOT NULL,
  IDTYP    INTEGER NOT NULL,
  TYP      INTEGER DEFAULT 1 NOT NULL,
  NRZAL    INTEGER,
  TYTUL    VARCHAR(250),
  TRESC    BLOB SUB_TYPE TEXT,
  DATAWPR  TIMESTAMP,
  DATAWAZ  TIMESTAMP,
  CONSTRAINT PK_OZalacznik PRIMARY KEY (ID)
);
CREATE INDEX IX_OZalacznik_Typ ON OZalacznik (IDTYP, TYP);

SET TERM ^ ;

CREATE TRIGGER OSesPom_BI FOR OSesPom ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = NEXT VALUE FOR GenOSesPom;
END^

CREATE TRIGGER PCzynSes_BI FOR PCzynSes ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = NEXT VALUE FOR GenPCzynSes;
END^

CREATE TRIGGER OMetPSes_BI FOR OMetPSes ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = NEXT VALUE FOR GenOMetPSes;
END^

CREATE TRIGGER OBadanie_BI FOR OBadanie ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenOBadanie;
END^

CREATE TRIGGER BHPDane_BI FOR BHPDane ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenBHPDane;
END^

CREATE TRIGGER OProfOrg_BI FOR OProfOrg ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenOProfOrg;
END^

CREATE TRIGGER OZalacznik_BI FOR OZalacznik ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = NEXT VALUE FOR GenOZALACZNIK;
END^

SET TERM ; ^
