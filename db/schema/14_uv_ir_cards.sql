-- The measuring points of the ultraviolet (50005) and infrared (50004) cards, numbered 1..n within
-- their card row (ID = the card row's ID).

-- Infrared, card version 1: three irradiances [W/m2] of the eye ("oczy"), the skin ("skóra") or
-- both ("razem") with the exposure time [s].
CREATE TABLE PPRPODCP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  TYPNARAZENIA  VARCHAR(5),
  PX            DOUBLE PRECISION,
  PY            DOUBLE PRECISION,
  PZ            DOUBLE PRECISION,
  E1            DOUBLE PRECISION,
  E2            DOUBLE PRECISION,
  E3            DOUBLE PRECISION,
  TS            DOUBLE PRECISION,
  CONSTRAINT PK_PPRPODCP PRIMARY KEY (ID, POMIARID)
);

-- Infrared, card versions 2 and 3: the place ("oczy", "twarz", "ręce") and the thermal hazard
-- ("rogówki i soczewki", "siatkówki", "skóry") of a point, its single exposure time [s] and
-- measured value; ALFA the angular size of the source [mrad] (-1 not applicable), BODZIEC the
-- light stimulus of version 3 (-1 not applicable, 0 weak, 1 strong).
CREATE TABLE PPRPODCP_01 (
  ID              INTEGER NOT NULL,
  POMIARID        INTEGER NOT NULL,
  CZYNNOSC        VARCHAR(75),
  OPIS            VARCHAR(250),
  TYPNARAZENIA    VARCHAR(12),
  ZAGROZENIETERM  VARCHAR(18),
  WYSPOM          DOUBLE PRECISION,
  ODLPOM          DOUBLE PRECISION,
  T               DOUBLE PRECISION,
  WARTOSCZM       DOUBLE PRECISION,
  ALFA            DOUBLE PRECISION,
  BODZIEC         SMALLINT,
  CONSTRAINT PK_PPRPODCP_01 PRIMARY KEY (ID, POMIARID)
);

-- Ultraviolet, card version 1: three irradiances [W/m2] of conjunctival ("koniunktywalne") or
-- erythemal ("erytemalne") exposure with the exposure time [s].
CREATE TABLE PPRMNADFP (
  ID        INTEGER NOT NULL,
  POMIARID  INTEGER NOT NULL,
  CZYNNOSC  VARCHAR(75),
  OPIS      VARCHAR(250),
  PX        DOUBLE PRECISION,
  PY        DOUBLE PRECISION,
  PZ        DOUBLE PRECISION,
  TYPPROM   VARCHAR(14),
  TS        DOUBLE PRECISION,
  E1        DOUBLE PRECISION,
  E2        DOUBLE PRECISION,
  E3        DOUBLE PRECISION,
  CONSTRAINT PK_PPRMNADFP PRIMARY KEY (ID, POMIARID)
);

-- Ultraviolet, card version 2: the place ("oczy", "twarz", "ręce"), the measured quantity
-- ("skuteczne" or, for the eyes, "pasmem 315 ÷ 400") and the irradiance [W/m2] with its time [s].
CREATE TABLE PPRMNADFP_01 (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  TYPNARAZENIA  VARCHAR(12),
  WYSPOM        DOUBLE PRECISION,
  ODLPOM        DOUBLE PRECISION,
  T             DOUBLE PRECISION,
  MIERZ_PAR     VARCHAR(16),
  WARTOSC       DOUBLE PRECISION,
  CONSTRAINT PK_PPRMNADFP_01 PRIMARY KEY (ID, POMIARID)
);

-- A card's points belong to the card row whose ID they carry.
ALTER TABLE PPRPODCP ADD CONSTRAINT FK_PPRPODCP_Karta FOREIGN KEY (ID) REFERENCES PPRMPODC (ID);
ALTER TABLE PPRPODCP_01 ADD CONSTRAINT FK_PPRPODCP_01_Karta FOREIGN KEY (ID) REFERENCES PPRMPODC (ID);
ALTER TABLE PPRMNADFP ADD CONSTRAINT FK_PPRMNADFP_Karta FOREIGN KEY (ID) REFERENCES PPRMNADF (ID);
ALTER TABLE PPRMNADFP_01 ADD CONSTRAINT FK_PPRMNADFP_01_Karta FOREIGN KEY (ID) REFERENCES PPRMNADF (ID);
