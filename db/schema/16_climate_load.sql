-- The climate and physical-load family's measurement values: one row per measurement session and
-- factor, keyed by the measurement's PCzynSes ID.

-- Hot microclimate (50001): metabolic class 0..4, air movement perceptible and acclimatised
-- person as 'T'/'N', measured and reference WBGT [°C].
CREATE TABLE PMKlmGrc (
  Id            INTEGER NOT NULL,
  IdSesjaPom    INTEGER NOT NULL,
  IdCzynn       INTEGER NOT NULL,
  Mtbl          SMALLINT,
  OdczRuch      CHAR(1),
  OsZaaklim     CHAR(1),
  WartZm        FLOAT,
  WartDop       FLOAT,
  CONSTRAINT PK_PMKlmGrc PRIMARY KEY (Id),
  CONSTRAINT UQ_PMKlmGrc UNIQUE (IdSesjaPom, IdCzynn)
);

-- Cold microclimate (50002): WCI [kcal/m2h] (versions 1 and 2) or the wind-chill temperature
-- twc [°C] (version 3) with its limit, the card version, outdoor work 1/0, the insulation of the
-- clothing worn and the required minimal and neutral insulation [clo], the allowed exposure
-- time of version 3; air velocity and temperature of the version-1 card's coldest row.
CREATE TABLE PMKlmZim (
  Id            INTEGER NOT NULL,
  IdSesjaPom    INTEGER NOT NULL,
  IdCzynn       INTEGER NOT NULL,
  WartZm        FLOAT,
  WartDop       FLOAT,
  Wersja        SMALLINT,
  PracaNaZewn   SMALLINT,
  ICLr          FLOAT,
  IREQMin       FLOAT,
  IREQn         FLOAT,
  DozwCzas      VARCHAR(21),
  VAR           FLOAT,
  TA            FLOAT,
  CONSTRAINT PK_PMKlmZim PRIMARY KEY (Id),
  CONSTRAINT UQ_PMKlmZim UNIQUE (IdSesjaPom, IdCzynn)
);

-- Moderate microclimate (50007): the PMV and PPD [%] indices.
CREATE TABLE PMKlmUmiar (
  Id            INTEGER NOT NULL,
  IdSesjaPom    INTEGER NOT NULL,
  IdCzynn       INTEGER NOT NULL,
  WartZmPMV     FLOAT,
  WartZmPPD     FLOAT,
  CONSTRAINT PK_PMKlmUmiar PRIMARY KEY (Id),
  CONSTRAINT UQ_PMKlmUmiar UNIQUE (IdSesjaPom, IdCzynn)
);

-- A row belongs to the measurement (PCzynSes) whose ID it carries.
ALTER TABLE PMKlmGrc ADD CONSTRAINT FK_PMKlmGrc_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);
ALTER TABLE PMKlmZim ADD CONSTRAINT FK_PMKlmZim_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);
ALTER TABLE PMKlmUmiar ADD CONSTRAINT FK_PMKlmUmiar_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);
