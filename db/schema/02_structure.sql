-- The enterprise: structure elements, workstations (with their edit locks), the factors defined
-- on workstations, employees and employment figures.

CREATE TABLE OStrukt (
  Id            INTEGER NOT NULL,
  IDRodzStrukt  INTEGER DEFAULT 0 NOT NULL,
  NrPoz         INTEGER DEFAULT 0 NOT NULL,
  TypStrukt     INTEGER DEFAULT 0 NOT NULL,
  SkrotNazwa    VARCHAR(100),
  Kod           VARCHAR(50),
  Nazwa         VARCHAR(250),
  Gmina         VARCHAR(80),
  Miejscow      VARCHAR(80),
  Adres         VARCHAR(80),
  KodPocz       VARCHAR(6),
  Telefon       VARCHAR(12),
  Fax           VARCHAR(12),
  Nip           VARCHAR(20),
  NrPIS         VARCHAR(8),
  NrRegon       VARCHAR(16),
  KodEKD        VARCHAR(8),
  BranzaKGN     VARCHAR(3),
  Usuniety      INTEGER DEFAULT 0 NOT NULL,
  DataUtw       DATE,
  DataUsun      DATE,
  Email         VARCHAR(38),
  PlikLogo      VARCHAR(255),
  KodPKD        VARCHAR(10),
  CONSTRAINT PK_OStrukt PRIMARY KEY (Id)
);
CREATE INDEX IX_OStrukt_Rodz ON OStrukt (IDRodzStrukt);
CREATE INDEX IX_OStrukt_NrPoz ON OStrukt (NrPoz);
CREATE SEQUENCE GenOStrukt;

-- One row per workstation (Id = OStrukt.Id). CompName, CzasRozp and CzasZak are the
-- workstation's edit lock: open while CzasZak is NULL; IdPolaczenia is the attachment
-- (CURRENT_CONNECTION) that holds it, so a lock whose attachment is gone is free. DataZmiany is
-- kept by Trig_OStanow_Up for the suite's synchronisation.
CREATE TABLE OStanow (
  ID            INTEGER NOT NULL,
  Lokalizacja   VARCHAR(100),
  NumerRej      VARCHAR(30),
  MaKontyn      CHAR(1) DEFAULT 'N',
  IDKontynStan  INTEGER DEFAULT 0,
  Opis          BLOB SUB_TYPE TEXT,
  Blokada       INTEGER DEFAULT 0,
  ZmStrZatr     SMALLINT DEFAULT 0,
  CompName      VARCHAR(64),
  CzasRozp      TIMESTAMP,
  CzasZak       TIMESTAMP,
  DataZmiany    TIMESTAMP,
  IdPolaczenia  BIGINT,
  CONSTRAINT PK_OStanow PRIMARY KEY (ID)
);
CREATE INDEX IX_OStanow_Comp ON OStanow (CompName);
CREATE INDEX IX_OStanow_Pol ON OStanow (IdPolaczenia);
-- The workstations marked for the employment-change check, read on every start.
CREATE INDEX IX_OStanow_ZmStrZatr ON OStanow (ZmStrZatr);

-- Factors defined on a workstation.
CREATE TABLE OCzStan (
  IDStan     INTEGER NOT NULL,
  IDCzynn    INTEGER NOT NULL,
  Dodatkowe  SMALLINT DEFAULT 0 NOT NULL,
  StanZabr   SMALLINT DEFAULT 0,
  CONSTRAINT PK_OCzStan PRIMARY KEY (IDStan, IDCzynn)
);
CREATE INDEX IX_OCzStan_Czynn ON OCzStan (IDCzynn);

-- Room type of nuisance noise (30004) per workstation.
CREATE TABLE OHalU (
  IDStan   INTEGER NOT NULL,
  IDCzynn  INTEGER NOT NULL,
  TypPom   INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_OHalU PRIMARY KEY (IDStan, IDCzynn)
);

-- Old-form lighting definitions (illuminance 10300, glare 10400) of a workstation.
CREATE TABLE OOSWNATZ (
  IDStan   INTEGER NOT NULL,
  IDCzynn  INTEGER NOT NULL,
  IDPom    INTEGER
);
CREATE INDEX IX_OOSWNATZ_Stan ON OOSWNATZ (IDStan, IDCzynn);

CREATE TABLE OOSWOLSN (
  IDStan   INTEGER NOT NULL,
  IDCzynn  INTEGER NOT NULL,
  IDPom    INTEGER
);
CREATE INDEX IX_OOSWOLSN_Stan ON OOSWOLSN (IDStan, IDCzynn);

-- Persons. Plec: 1 man, 2 woman, 3 pregnant woman, 4 juvenile man, 5 juvenile woman.
CREATE TABLE ODanOs (
  IdOsoby   INTEGER NOT NULL,
  Nazwisko  VARCHAR(60),
  Imie      VARCHAR(40),
  Pesel     VARCHAR(11),
  Plec      SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT PK_ODanOs PRIMARY KEY (IdOsoby)
);
CREATE SEQUENCE GenODanOs;

-- Employments: person IdPrac on workstation IdStan from DataZatr to DataZak (NULL = still).
CREATE TABLE OPracow (
  IdPrac    INTEGER NOT NULL,
  IdStan    INTEGER NOT NULL,
  DataZatr  DATE NOT NULL,
  DataZak   DATE
);
CREATE INDEX IX_OPracow_Stan ON OPracow (IdStan);
CREATE INDEX IX_OPracow_Prac ON OPracow (IdPrac);

-- Employment figures per element and year (inserted positionally: keep the column order).
CREATE TABLE OZatrudn (
  IdStan      INTEGER NOT NULL,
  Rok         INTEGER NOT NULL,
  Mezczyzni   INTEGER DEFAULT 0,
  Kobiety     INTEGER DEFAULT 0,
  Mlodociani  INTEGER DEFAULT 0,
  Nocni       INTEGER DEFAULT 0,
  Zagrozeni   INTEGER DEFAULT 0,
  Uciazliwi   INTEGER DEFAULT 0,
  CONSTRAINT PK_OZatrudn PRIMARY KEY (IdStan, Rok)
);

SET TERM ^ ;

CREATE TRIGGER OStrukt_BI FOR OStrukt ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenOStrukt;
END^

CREATE TRIGGER ODanOs_BI FOR ODanOs ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.IdOsoby IS NULL OR NEW.IdOsoby = 0) THEN NEW.IdOsoby = NEXT VALUE FOR GenODanOs;
END^

-- Synchronisation: records when a workstation row changed. A connection switches it off for
-- its own writes with RDB$SET_CONTEXT('USER_SESSION', 'KELM_TRIG_OSTANOW_OFF', '1').
CREATE TRIGGER Trig_OStanow_Up FOR OStanow ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  IF (RDB$GET_CONTEXT('USER_SESSION', 'KELM_TRIG_OSTANOW_OFF') IS DISTINCT FROM '1') THEN
    NEW.DataZmiany = CURRENT_TIMESTAMP;
END^

SET TERM ; ^
