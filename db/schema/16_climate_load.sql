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

-- Static load (30006): the time each worker group holds a posture [% of the shift] - men (M),
-- women and juveniles (K), juvenile girls (D); per group forced categories 1 to 4, then
-- unforced categories 1 and 2 - and the break time of the shift [min], kept by the card editor.
CREATE TABLE PObcStat (
  ID            INTEGER NOT NULL,
  IDSESJAPOM    INTEGER,
  IDCZYNN       INTEGER NOT NULL,
  CZASW1M       FLOAT,
  CZASW2M       FLOAT,
  CZASW3M       FLOAT,
  CZASW4M       FLOAT,
  CZASN1M       FLOAT,
  CZASN2M       FLOAT,
  CZASW1K       FLOAT,
  CZASW2K       FLOAT,
  CZASW3K       FLOAT,
  CZASW4K       FLOAT,
  CZASN1K       FLOAT,
  CZASN2K       FLOAT,
  CZASW1D       FLOAT,
  CZASW2D       FLOAT,
  CZASW3D       FLOAT,
  CZASW4D       FLOAT,
  CZASN1D       FLOAT,
  CZASN2D       FLOAT,
  CZASPRZERWY   FLOAT DEFAULT 30,
  CONSTRAINT PK_PObcStat PRIMARY KEY (ID),
  CONSTRAINT UQ_PObcStat UNIQUE (IDSESJAPOM, IDCZYNN)
);

-- Monotony (30007): repetitions per shift of precision work, of operations up to 10 kg and of
-- operations over 10 kg.
CREATE TABLE PMonot (
  ID            INTEGER NOT NULL,
  IDSESJAPOM    INTEGER,
  IDCZYNN       INTEGER NOT NULL,
  LICZBAPOW1    INTEGER,
  LICZBAPOW2    INTEGER,
  LICZBAPOW3    INTEGER,
  CONSTRAINT PK_PMonot PRIMARY KEY (ID),
  CONSTRAINT UQ_PMonot UNIQUE (IDSESJAPOM, IDCZYNN)
);

-- The activities of a static-load card, one row each, numbered within the card (ID = the card's
-- ID): duration [s], the back (1-4), arms (1-3) and legs (1-7) posture codes, the external load
-- [kg], the posture "wymuszona" or "niewymuszona" and the relative time [% of the working time]
-- the editor computes.
CREATE TABLE PSTATP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  CZAS          FLOAT,
  KODPLECY      SMALLINT,
  KODRAMIONA    SMALLINT,
  KODNOGI       SMALLINT,
  OBCZEWN       FLOAT,
  POZYCJA       VARCHAR(12),
  CZASWZG       FLOAT,
  CONSTRAINT PK_PSTATP PRIMARY KEY (ID, POMIARID)
);

-- The operations of a monotony card, one row each, numbered within the card: duration [s], type
-- ("precyzyjna", "do 10kG", "ponad 10kG") and count per shift.
CREATE TABLE PMONOTP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  CZAS          FLOAT,
  KLASOPER      VARCHAR(10),
  LICZBAOPER    SMALLINT,
  CONSTRAINT PK_PMONOTP PRIMARY KEY (ID, POMIARID)
);

-- A row belongs to the measurement (PCzynSes) whose ID it carries.
ALTER TABLE PMKlmGrc ADD CONSTRAINT FK_PMKlmGrc_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);
ALTER TABLE PMKlmZim ADD CONSTRAINT FK_PMKlmZim_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);
ALTER TABLE PMKlmUmiar ADD CONSTRAINT FK_PMKlmUmiar_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);
ALTER TABLE PObcStat ADD CONSTRAINT FK_PObcStat_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
ALTER TABLE PMonot ADD CONSTRAINT FK_PMonot_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);

-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PSTATP ADD CONSTRAINT FK_PSTATP_Karta FOREIGN KEY (ID) REFERENCES POBCSTAT (ID);
ALTER TABLE PMONOTP ADD CONSTRAINT FK_PMONOTP_Karta FOREIGN KEY (ID) REFERENCES PMONOT (ID);
