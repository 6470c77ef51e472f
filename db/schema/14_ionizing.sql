-- Ionizing radiation: the personal dose registry and the measurement of a workstation's sources
-- rated by risk points with its card.

-- The person data the dose registry card prints beside the name, category and PESEL (the suite's
-- employee data, read only by this program).
ALTER TABLE ODanOs ADD DataUr DATE;
ALTER TABLE ODanOs ADD MiejsceUr VARCHAR(50);
ALTER TABLE ODanOs ADD ImOjca VARCHAR(15);

-- One row per person and calendar year: the doses received and their limits in mSv (in this
-- column order: the program writes the sixteen values by name, in the order of its table), and
-- the year's rating OcenaRyz (0, 10, 20, 30, 40). A new row takes the largest Id + 1 in the
-- inserting transaction (the trigger, for an Id of 0 or NULL); a second row of the same person
-- and year is refused.
CREATE TABLE POsDawRokPrmJon (
  Id                 INTEGER NOT NULL,
  IdOsoby            INTEGER NOT NULL,
  Rok                INTEGER NOT NULL,
  SkutRok            DOUBLE PRECISION,
  SkutObciazRok      DOUBLE PRECISION,
  DopSkutRok         DOUBLE PRECISION,
  DopSkutRokMl       DOUBLE PRECISION,
  DopSkutRokWar      DOUBLE PRECISION,
  Skut4Lata          DOUBLE PRECISION,
  DopSkut5Lat        DOUBLE PRECISION,
  RownOczyRok        DOUBLE PRECISION,
  DopRownOczyRok     DOUBLE PRECISION,
  DopRownOczyRokMl   DOUBLE PRECISION,
  RownSkoraRok       DOUBLE PRECISION,
  DopRownSkoraRok    DOUBLE PRECISION,
  DopRownSkoraRokMl  DOUBLE PRECISION,
  RownInneRok        DOUBLE PRECISION,
  DopRownInneRok     DOUBLE PRECISION,
  DopRownInneRokMl   DOUBLE PRECISION,
  OcenaRyz           SMALLINT DEFAULT 0,
  CONSTRAINT PK_POsDawRokPrmJon PRIMARY KEY (Id),
  CONSTRAINT UQ_POsDawRokPrmJon UNIQUE (IdOsoby, Rok)
);

-- One row per quarter of a yearly row: the doses of the quarter in mSv, the circumstances of the
-- exposure and the way of assessment (codes 1 to 4, 0 for none) and the measuring unit. A new
-- row takes the largest ID + 1 in the inserting transaction (the trigger). The yearly row's
-- quarterly rows are deleted with it by the program (the key refuses an orphan).
CREATE TABLE POsDawSzczPrmJon (
  ID            INTEGER NOT NULL,
  IDOSDAW       INTEGER NOT NULL,
  ROK           INTEGER,
  KWARTAL       SMALLINT,
  SKUT          DOUBLE PRECISION,
  SKUTOBCIAZ    DOUBLE PRECISION,
  ROWNOCZY      DOUBLE PRECISION,
  ROWNSKORA     DOUBLE PRECISION,
  ROWNINNE      DOUBLE PRECISION,
  OKOLICZNOSCI  SMALLINT,
  SPOSOBOCENY   SMALLINT,
  KODJEDNPOM    VARCHAR(16),
  CONSTRAINT PK_POsDawSzczPrmJon PRIMARY KEY (ID),
  CONSTRAINT FK_POsDawSzczPrmJon_Rok FOREIGN KEY (IDOSDAW) REFERENCES POsDawRokPrmJon (Id)
);

SET TERM ^ ;

CREATE TRIGGER POsDawRokPrmJon_BI FOR POsDawRokPrmJon ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id <= 0) THEN
    NEW.Id = (SELECT COALESCE(MAX(Id), 0) + 1 FROM POsDawRokPrmJon);
END^

CREATE TRIGGER POsDawSzczPrmJon_BI FOR POsDawSzczPrmJon ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN
    NEW.ID = (SELECT COALESCE(MAX(ID), 0) + 1 FROM POsDawSzczPrmJon);
END^

SET TERM ; ^

-- One row per ionizing measurement (ID = the PCzynSes id): the device and the substance with the
-- most risk points (the measurement window's, or the card's result), their choices (the item index
-- of each fixed list, -1 for none) and PRZEKRDAWKA, 1 when an employee of the workstation exceeded
-- a dose limit in the session's year (written by the session save).
CREATE TABLE PPRMJON (
  ID                INTEGER NOT NULL,
  IDSESJAPOM        INTEGER,
  IDCZYNN           INTEGER NOT NULL,
  NAZWAURZ          VARCHAR(32),
  WARTRYZYKAURZ     SMALLINT,
  EMAXURZ           SMALLINT,
  IMAX              SMALLINT,
  BLOKADA           SMALLINT,
  NAZWASUBST        VARCHAR(32),
  WARTRYZYKASUBST   SMALLINT,
  GRUPA             SMALLINT,
  AKTYW             FLOAT,
  AKTYWPRZEDZ       SMALLINT,
  TYPCZYNNOSCI      SMALLINT,
  RODZPRM           SMALLINT,
  POLOKRES          SMALLINT,
  EMAXSUBST         SMALLINT,
  ROWNWARTEKSP      SMALLINT,
  MAXZASIEGPRMBETA  SMALLINT,
  PRZEKRDAWKA       SMALLINT,
  CONSTRAINT PK_PPRMJON PRIMARY KEY (ID),
  CONSTRAINT UQ_PPRMJON UNIQUE (IDSESJAPOM, IDCZYNN),
  CONSTRAINT FK_PPRMJON_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID)
);

-- The card's radiation sources, numbered 1, 2, ... (POMIARID): TYP 1 a device, 2 a substance,
-- -1 not chosen yet; a device's substance columns and a substance's device columns hold -1 (the
-- activity 0).
CREATE TABLE PPRMJONP (
  ID                INTEGER NOT NULL,
  POMIARID          INTEGER NOT NULL,
  TYP               SMALLINT,
  NAZWA             VARCHAR(32),
  WARTRYZYKA        SMALLINT,
  EMAXURZ           SMALLINT,
  IMAX              SMALLINT,
  BLOKADA           SMALLINT,
  GRUPA             SMALLINT,
  AKTYW             FLOAT,
  AKTYWPRZEDZ       SMALLINT,
  TYPCZYNNOSCI      SMALLINT,
  RODZPRM           SMALLINT,
  POLOKRES          SMALLINT,
  EMAXSUBST         SMALLINT,
  ROWNWARTEKSP      SMALLINT,
  MAXZASIEGPRMBETA  SMALLINT,
  CONSTRAINT PK_PPRMJONP PRIMARY KEY (ID, POMIARID),
  CONSTRAINT FK_PPRMJONP_Karta FOREIGN KEY (ID) REFERENCES PPRMJON (ID)
);
