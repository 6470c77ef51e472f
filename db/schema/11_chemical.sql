-- The chemical family's measurement values and its read-only hazard dictionaries (written by
-- the upgrade, never by the program). The substances themselves are DCzynn rows with their limit
-- values in DNDSCHEM (03_dictionaries.sql).

-- One row per measurement session and chemical agent, keyed by the measurement's PCzynSes ID.
-- Limits and measured values in mg/m3; -1 = no such limit / not measured. The kind writes every
-- column up to NDSPPOM (the three below-quantification flags only when the row is inserted); the
-- card editor writes the flags and the multiples KRNDS, KRNDSCH, KRNDSP.
CREATE TABLE PCzChem (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  TypCzyn       INTEGER DEFAULT 0,
  NDSZm         FLOAT,
  NDSWz         FLOAT,
  NDSPZm        FLOAT,
  NDSPWz        FLOAT,
  NDSChZm       FLOAT,
  NDSChWz       FLOAT,
  CzySum        VARCHAR(1),
  NDSLaczKrot   FLOAT,
  CNP           FLOAT,
  NDSZmNP       FLOAT,
  NDSChZmNP     FLOAT,
  NDSPZmNP      FLOAT,
  CzyCzasNDSCh  VARCHAR(1),
  CzyStezNDSCh  VARCHAR(1),
  Wersja        INTEGER,
  NumZwrotR     VARCHAR(255),
  KatZagr       VARCHAR(1),
  StanSkup      INTEGER DEFAULT 0,
  TempWrz       FLOAT,
  TempRob       FLOAT,
  PozLotn       INTEGER DEFAULT 0,
  IloscSubst    INTEGER DEFAULT 0,
  PozUfnosc     VARCHAR(250),
  NDSPOM        INTEGER DEFAULT 0,
  NDSCHPOM      INTEGER DEFAULT 0,
  NDSPPOM       INTEGER DEFAULT 0,
  KRNDS         FLOAT,
  KRNDSCH       FLOAT,
  KRNDSP        FLOAT,
  CONSTRAINT PK_PCzChem PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzChem UNIQUE (IDSesjaPom, IDCzynn)
);

-- Synonyms of the built-in agents.
CREATE TABLE DSynChem (
  IDCzChem      INTEGER NOT NULL,
  NazwaSynonim  VARCHAR(255)
);
CREATE INDEX IX_DSynChem_Chem ON DSynChem (IDCzChem);

-- H statements: code, wording and the hazard category the statement implies (read by position).
CREATE TABLE DChemZwrotyH (
  Id            INTEGER NOT NULL,
  ZwrotH        VARCHAR(20),
  NazwaZwrotH   VARCHAR(500),
  KatZagr       VARCHAR(1),
  CONSTRAINT PK_DChemZwrotyH PRIMARY KEY (Id)
);

-- R-phrase numbers with their wording and hazard category; HCA = 1 marks the numbers offered
-- for hazardous chemical agents.
CREATE TABLE DChemKatZagr (
  Id            INTEGER NOT NULL,
  NrZwrotR      VARCHAR(20),
  NazwaZwrotR   VARCHAR(500),
  KatZagr       VARCHAR(1),
  HCA           INTEGER DEFAULT 0,
  CONSTRAINT PK_DChemKatZagr PRIMARY KEY (Id)
);

-- CLP hazard groups (TYP2: the classification bits the group stands for) and the H statements
-- linked to each.
CREATE TABLE DCHEMGRUPYH (
  ID            INTEGER NOT NULL,
  TYP           INTEGER,
  TYP2          INTEGER,
  CONSTRAINT PK_DCHEMGRUPYH PRIMARY KEY (ID)
);

CREATE TABLE DCHEMPOWGRUPYZWROTYH (
  IDGRUPYH      INTEGER NOT NULL,
  IDZWROTYH     INTEGER NOT NULL,
  CONSTRAINT PK_DCHEMPOWGRUPYZWROTYH PRIMARY KEY (IDGRUPYH, IDZWROTYH)
);

-- The selection procedures of the suite's protective-equipment program (written there, read here
-- only to refuse deleting an own agent that a procedure uses).
CREATE TABLE BDSLAD (
  IdCzynn       INTEGER
);

-- A measurement row belongs to the session's measurement (PCzynSes) whose ID it carries.
ALTER TABLE PCZCHEM ADD CONSTRAINT FK_PCZCHEM_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
