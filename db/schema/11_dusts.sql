-- The dust family: the dated limit values of the dust kinds (reference data that the upgrade
-- tool fills; the program only reads them) and the measured values of a session's dusts.

-- One limit-value record of a dust kind. A record is in force on a date D when
-- DataWpr < D <= DataObow. NazwaPrzedz names a crystalline-silica range (ordered by
-- PrzedzKrzem) or the radio button of a kind's attribute (e.g. "rbAzbZawKrokid"); empty for a
-- kind without a choice. -1 = the kind has no such limit; a 2018 kind with NDSCalk -1 is never
-- summed. TypCzynn: the dust flags of a 2018 kind; Oznaczenie: its remark code (1 respirable
-- crystalline silica, 2 respirable asbestos fibres must be determined).
CREATE TABLE DNDSPylK (
  IdCzynn       INTEGER NOT NULL,
  PrzedzKrzem   FLOAT DEFAULT 0,
  NazwaPrzedz   VARCHAR(20) DEFAULT '',
  NDSCalk       FLOAT,
  NDSResp       FLOAT,
  DataWpr       DATE NOT NULL,
  DataObow      DATE NOT NULL,
  JednCalk      VARCHAR(20),
  JednResp      VARCHAR(13),
  TypCzynn      INTEGER DEFAULT 0,
  Oznaczenie    SMALLINT DEFAULT 0
);
CREATE INDEX IX_DNDSPylK_Czynn ON DNDSPylK (IdCzynn, DataObow);

-- One row per measurement session and dust factor, keyed by the measurement's PCzynSes ID.
-- Concentrations and limits in mg/m3 (fibres/cm3 for respirable fibres); -1 = not given. The
-- kind writes every column; IDAtryb and NazwaAtryb only for the kinds with a silica range
-- (both) or an attribute (NazwaAtryb). The card editors write the measured values and the
-- below-the-limit marks PomRespPOM and PomCalkPOM.
CREATE TABLE PPyly (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  NDSResp       FLOAT,
  NDSCalk       FLOAT,
  PomResp       FLOAT,
  PomCalk       FLOAT,
  TypCzynnika   INTEGER DEFAULT 0,
  ZawKrzem      FLOAT,
  CzySum        VARCHAR(1),
  NDSLaczKrot   FLOAT,
  CNP           FLOAT,
  PomRespNP     FLOAT,
  PomCalkNP     FLOAT,
  IDAtryb       INTEGER,
  NazwaAtryb    VARCHAR(20),
  Wersja        SMALLINT,
  PomRespPOM    INTEGER DEFAULT 0,
  PomCalkPOM    INTEGER DEFAULT 0,
  PozUfnosc     VARCHAR(250),
  JednCalk      VARCHAR(20),
  JednResp      VARCHAR(13),
  Oznaczenie    SMALLINT DEFAULT 0,
  CONSTRAINT PK_PPyly PRIMARY KEY (ID),
  CONSTRAINT UQ_PPyly UNIQUE (IDSesjaPom, IDCzynn)
);

-- The air samples of a dust card, one row per sample, numbered within the card (PPyly.ID).
-- CEL names the fraction the sample belongs to ("FrakWdych", "PyłCałk", "FrakResp", "PyłRespir",
-- "WłókResp", "Włókna"), WARIANT the method ("Dozym" or "Stacj"). CZAS in minutes (for a
-- stationary sample of a non-homogeneous process the exposure time of its period), STEZENIE in
-- the fraction's unit.
CREATE TABLE PPylyP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  CEL           VARCHAR(9),
  WARIANT       VARCHAR(5),
  OKRESPOM      INTEGER,
  NRPROBKI      VARCHAR(8),
  CZAS          SMALLINT,
  STEZENIE      FLOAT,
  CONSTRAINT PK_PPylyP PRIMARY KEY (ID, POMIARID)
);

-- A measurement row belongs to the session's measurement (PCzynSes) whose ID it carries.
ALTER TABLE PPYLY ADD CONSTRAINT FK_PPYLY_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PPYLYP ADD CONSTRAINT FK_PPYLYP_Karta FOREIGN KEY (ID) REFERENCES PPYLY (ID);
