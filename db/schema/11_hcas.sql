-- The fire and explosion hazard of chemical agents (HCAs, factor 98).

-- The hazard numbers of the agents on a workstation (each followed by "#"); the factor's OCzStan
-- row has Dodatkowe = 1.
CREATE TABLE OHCAs (
  IDStan        INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  NumZwrotR     VARCHAR(255),
  CONSTRAINT PK_OHCAs PRIMARY KEY (IDStan, IDCzynn)
);

-- One measurement per session, keyed by the measurement's PCzynSes ID: the objective hazard
-- rating (OHR: 1 or 0, 2, 6, 10; the checklist card derives it), the exposure level (EL 1..4),
-- the level of consequences (LC 10, 25, 60, 100) and the hazard numbers at the time of the
-- measurement.
CREATE TABLE PHCAs (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  OHR           INTEGER,
  EL            INTEGER,
  LC            INTEGER,
  NUMZWROTR     VARCHAR(255),
  CONSTRAINT PK_PHCAs PRIMARY KEY (ID),
  CONSTRAINT UQ_PHCAs UNIQUE (IDSesjaPom, IDCzynn)
);

-- The checklist card's rows: the question (IDPYT 0 for one typed by the user), the
-- classifications of the answers "TAK" and "NIE" (an OHR level, or negative: the rule tables
-- decide), the row's classification and the answer (1 "TAK", 2 "NIE").
CREATE TABLE PHCASP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  IDPYT         INTEGER,
  PYTANIE       VARCHAR(255),
  TAK           INTEGER,
  NIE           INTEGER,
  OHR           INTEGER,
  ODP           SMALLINT,
  CONSTRAINT PK_PHCASP PRIMARY KEY (ID, POMIARID)
);

-- The control questions, a tree by IdRodz (the parent question) and NrPoz (the level, 0 at the
-- top), maintained outside this program and only read by it.
CREATE TABLE OHCASPYT (
  Id            INTEGER NOT NULL,
  IdRodz        INTEGER,
  NrPoz         INTEGER,
  Tresc         VARCHAR(255),
  Tak           INTEGER,
  Nie           INTEGER,
  CONSTRAINT PK_OHCASPYT PRIMARY KEY (Id)
);

-- The rules classifying the answers of a question by the agent's H statements (from 2018-01-01)
-- or R phrases (before): lists of numbers, each followed by "|". Read only.
CREATE TABLE OHCAsPytH (
  IdPyt         INTEGER NOT NULL,
  OHR10         VARCHAR(1000),
  OHR6          VARCHAR(1000),
  OHR2          VARCHAR(1000)
);
CREATE INDEX IX_OHCAsPytH ON OHCAsPytH (IdPyt);

CREATE TABLE OHCAsPytR (
  IdPyt         INTEGER NOT NULL,
  OHR10         VARCHAR(1000),
  OHR6          VARCHAR(1000),
  OHR2          VARCHAR(1000)
);
CREATE INDEX IX_OHCAsPytR ON OHCAsPytR (IdPyt);

-- A measurement row belongs to the session's measurement (PCzynSes) whose ID it carries.
ALTER TABLE PHCAS ADD CONSTRAINT FK_PHCAS_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PHCASP ADD CONSTRAINT FK_PHCASP_Karta FOREIGN KEY (ID) REFERENCES PHCAS (ID);
