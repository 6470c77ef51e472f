-- The samples of the chemical-agent cards, one row per air sample or direct reading, numbered
-- within the card (PCzChem.ID). Concentrations in mg/m3, times in minutes.

-- Cards of version 2: GODZPNDSCH is the start of an NDSCh sample (the measurement date with the
-- time typed), 0 for the rows of the other purposes.
CREATE TABLE PCHEMP_01 (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  CEL           VARCHAR(5),
  WARIANT       VARCHAR(5),
  OKRESPOM      INTEGER,
  NRPROBKI      VARCHAR(8),
  CZAS          SMALLINT,
  GODZPNDSCH    TIMESTAMP,
  STEZENIE      FLOAT,
  CONSTRAINT PK_PCHEMP_01 PRIMARY KEY (ID, POMIARID)
);

-- Cards of versions 0 and 1.
CREATE TABLE PCHEMP (
  ID            INTEGER NOT NULL,
  POMIARID      INTEGER NOT NULL,
  WARIANT       VARCHAR(5),
  CEL           VARCHAR(5),
  OKRESPOM      INTEGER,
  NRPROBKI      VARCHAR(8),
  CZAS          SMALLINT,
  STEZENIE      FLOAT,
  CZYNNOSC      VARCHAR(75),
  OPIS          VARCHAR(250),
  CONSTRAINT PK_PCHEMP PRIMARY KEY (ID, POMIARID)
);

-- A card's rows belong to the card row whose ID they carry.
ALTER TABLE PCHEMP_01 ADD CONSTRAINT FK_PCHEMP_01_Karta FOREIGN KEY (ID) REFERENCES PCZCHEM (ID);
ALTER TABLE PCHEMP ADD CONSTRAINT FK_PCHEMP_Karta FOREIGN KEY (ID) REFERENCES PCZCHEM (ID);
